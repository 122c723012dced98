// The swap journal's bytes: written in one piece, read strictly.
#include "SwapJournal.h"

#include "CatFolders.h"
#include "SwapPlan.h"
#include "platform/DiskName.h"
#include "platform/ProgramInfo.h"

#include <algorithm>
#include <array>

namespace skv {
namespace {

const QByteArray kJournalHead = QByteArrayLiteral("SKVSWAP 2\n");
constexpr qint64 kLongestField = 65535;
constexpr qint64 kLargestNumber = 999999999;

// The CRC-32 the journal's end line names; the 256-entry table is built once, on the first call,
// and each byte then costs one lookup and one shift.
quint32 crc32(QByteArrayView bytes) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Writes a name as its disk byte count, a colon and its bytes, e.g. a 4-byte name ABCD as 4:ABCD.
// The count says where the name ends, so spaces and line ends inside it need no escaping.
QByteArray counted(const QString& name) {
    const QByteArray bytes = toDiskName(name);
    return QByteArray::number(bytes.size()) + ':' + bytes;
}

// Reads a journal strictly from the start: each call takes its piece or fails.
class JournalReader {
public:
    // Holds only a reference to the bytes, so it must not outlive them. decodeSwapJournal stops at
    // the first false, so where a failed call leaves at_ is never used.
    explicit JournalReader(const QByteArray& bytes) : bytes_(bytes) {}

    qsizetype at() const { return at_; }
    bool atEnd() const { return at_ == bytes_.size(); }

    bool literal(QByteArrayView text) {
        if (at_ + text.size() > bytes_.size() || QByteArrayView(bytes_).sliced(at_, text.size()) != text)
            return false;
        at_ += text.size();
        return true;
    }

    // Scans at most ten digits so that a tenth digit is seen and refused. One to nine digits pass,
    // with no leading zero unless the number is just 0: 0 and 42 pass, 007 and 1234567890 fail.
    bool number(qint64& value) {
        qsizetype end = at_;
        while (end < bytes_.size() && end - at_ <= 9 && bytes_[end] >= '0' && bytes_[end] <= '9')
            ++end;
        const qsizetype digits = end - at_;
        if (digits == 0 || digits > 9 || (digits > 1 && bytes_[at_] == '0'))
            return false;
        value = bytes_.mid(at_, digits).toLongLong();
        at_ = end;
        return value <= kLargestNumber;
    }

    // The count must fit in what is left after the colon, so a journal cut off inside a name fails
    // instead of yielding a short name.
    bool name(QString& text) {
        qint64 size = 0;
        if (!number(size) || size > kLongestField || !literal(":") || size > bytes_.size() - at_)
            return false;
        text = fromDiskName(bytes_.mid(at_, size));
        at_ += size;
        return true;
    }

    // Only lower-case hex is accepted, as encodeSwapJournal writes it. With fewer than 8 bytes
    // left, mid returns fewer and the call fails.
    bool hex8(quint32& value) {
        const QByteArray digits = bytes_.mid(at_, 8);
        if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(),
                                               [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
            return false;
        value = digits.toUInt(nullptr, 16);
        at_ += 8;
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

} // namespace

QByteArray encodeSwapJournal(const SwapJournal& journal) {
    QByteArray bytes = kJournalHead;
    bytes += "folder " + counted(journal.fsFolder) + '\n';
    bytes += "records " + QByteArray::number(journal.oldNumber) + ' ' + QByteArray::number(journal.newNumber) + '\n';
    for (const SwapJournal::Move& move : journal.moves)
        bytes += "move " + counted(move.source) + ' ' + counted(move.destination) + '\n';
    // The sum covers every byte written so far, head included, and is padded to eight digits, e.g.
    // 0x1a2b becomes 00001a2b.
    bytes += "end " + QByteArray::number(crc32(bytes), 16).rightJustified(8, '0') + '\n';
    return bytes;
}

bool decodeSwapJournal(const QByteArray& bytes, SwapJournal& journal) {
    JournalReader in(bytes);
    // Fields are read into a local journal, so the caller's journal changes only when the whole
    // input is good.
    SwapJournal read;
    qint64 oldNumber = 0;
    qint64 newNumber = 0;
    if (!in.literal(kJournalHead) || !in.literal("folder ") || !in.name(read.fsFolder) || !in.literal("\n") ||
        !in.literal("records ") || !in.number(oldNumber) || !in.literal(" ") || !in.number(newNumber) ||
        !in.literal("\n"))
        return false;
    // Exactly kMoveCount move lines must follow; any other count fails at a literal.
    for (int i = 0; i < swapParts::kMoveCount; ++i) {
        SwapJournal::Move move;
        if (!in.literal("move ") || !in.name(move.source) || !in.literal(" ") || !in.name(move.destination) ||
            !in.literal("\n"))
            return false;
        read.moves.append(move);
    }
    // The checksum stops at this position, as the encoder's did.
    const qsizetype checked = in.at();
    quint32 sum = 0;
    if (!in.literal("end ") || !in.hex8(sum) || !in.literal("\n") || !in.atEnd() ||
        sum != crc32(QByteArrayView(bytes).first(checked)))
        return false;
    // Both numbers have at most nine digits, so the int casts keep them whole.
    read.oldNumber = int(oldNumber);
    read.newNumber = int(newNumber);
    journal = read;
    return true;
}

QString swapJournalPath() {
    return program::folder() + QLatin1Char('/') + kSwapJournalName;
}

} // namespace skv
