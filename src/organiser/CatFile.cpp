/*
 * Keeps the category file as fixed-size records, each a Windows-1252 name padded with blanks to
 * kCatNameWidth bytes followed by two two-byte flags, Active then Deleted. Records are numbered
 * from 1, and the table built from them leaves slot 0 empty so that a number indexes it directly.
 * Writes go straight to a record's offset in the file, while catRecord reads the table held in
 * state(). Failures in IniCat, WriteCat and AddCat are reported and end the program.
 */
#include "CatFile.h"

#include "CatFolders.h"
#include "app/Log.h"
#include "flightsim/FsNames.h"
#include "platform/Ansi.h"
#include "platform/Ending.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <algorithm>

namespace skv {
namespace {

// The error number given when the file's length is not a whole number of records.
constexpr int kBadRecordLength = 59;

void putBool(QByteArray& bytes, bool value) {
    // Each flag is two bytes: both 0xFF for true, both 0 for false.
    bytes.append(2, value ? char(0xFF) : char(0x00));
}

// Any non-zero byte of the pair reads as true.
bool getBool(const QByteArray& bytes, int offset) {
    return bytes[offset] != 0 || bytes[offset + 1] != 0;
}

} // namespace

QString catFilePath() {
    return program::folder() + QLatin1Char('/') + kCatFileName;
}

QByteArray encodeCatRec(const CatRec& record) {
    // An encoded name longer than the width is cut, and a shorter one is padded with blanks; a
    // 5-byte name in a width of 30 gets 25 blanks.
    QByteArray bytes = ansi::encode(record.Name).left(kCatNameWidth);
    bytes.append(kCatNameWidth - bytes.size(), ' ');
    putBool(bytes, record.Active);
    putBool(bytes, record.Deleted);
    return bytes;
}

CatRec decodeCatRec(const QByteArray& bytes) {
    CatRec record;
    record.Name = fixedText(ansi::decode(bytes.left(kCatNameWidth)), kCatNameWidth);
    record.Active = getBool(bytes, kCatNameWidth);
    record.Deleted = getBool(bytes, kCatNameWidth + 2);
    return record;
}

QVector<CatRec> readCategoryFile() {
    const QByteArray bytes = fso().ReadBytes(catFilePath());
    // A file that is not a whole number of records is refused rather than read in part.
    if (bytes.size() % kCatRecordSize != 0)
        throw SkvError(kBadRecordLength, QStringLiteral("Bad record length"));
    const int count = int(bytes.size() / kCatRecordSize);
    // An empty file is refused too, so a table that is read always holds record 1.
    if (count == 0)
        throw SkvError(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    // Slot 0 stays a default record, so a file of 3 records gives a table of size 4.
    QVector<CatRec> table(count + 1);
    for (int i = 1; i <= count; ++i)
        table[i] = decodeCatRec(bytes.mid(qsizetype(i - 1) * kCatRecordSize, kCatRecordSize));
    return table;
}

void IniCat() {
    try {
        // Starts a fresh table and file holding one record, FS Aircraft, active and not deleted,
        // and creates its label file in the aircraft folder.
        state().CatTable = QVector<CatRec>(1);
        WriteLog(QStringLiteral("IniCat_START"));
        state().CatTable.append({fixedText(QStringLiteral("FS Aircraft"), kCatNameWidth), true, false});
        fso().WriteBytes(catFilePath(), encodeCatRec(state().CatTable[1]));
        fso().CreateTextFile(labelFile(aircraftFolder(), QStringLiteral("FS Aircraft")));
        WriteLog(QStringLiteral("IniCat_DONE"));
    } catch (const SkvError& error) {
        reportAndEnd(QStringLiteral("IniCatErr : ") + error.text());
    }
}

void writeCatRecord(int number, const CatRec& record) {
    // Numbers start at 1, and a record's bytes go (number - 1) records into the file: record 3 is
    // written at twice the record size.
    if (number < 1)
        throw SkvError(err::SubscriptOutOfRange, QStringLiteral("Bad record number"));
    fso().WriteBytesAt(catFilePath(), qint64(number - 1) * kCatRecordSize, encodeCatRec(record));
}

void WriteCat(int number, const CatRec& record) {
    try {
        writeCatRecord(number, record);
    } catch (const SkvError& error) {
        reportAndEnd(QStringLiteral("WriteCatErr : ") + error.text());
    }
}

int AddCat(const QString& name) {
    try {
        const QVector<CatRec> records = readCategoryFile();
        // The first deleted record's slot is reused. With none deleted, the number is
        // records.size(), one past the last record, so 4 records give number 5, written at the
        // file's end.
        int number = int(records.size());
        for (int i = 1; i < records.size(); ++i) {
            if (records[i].Deleted) {
                number = i;
                break;
            }
        }
        const CatRec record{fixedText(name, kCatNameWidth), false, false};
        fso().WriteBytesAt(catFilePath(), qint64(number - 1) * kCatRecordSize, encodeCatRec(record));
        return number;
    } catch (const SkvError& error) {
        reportAndEnd(QStringLiteral("GetCatListErr : ") + error.text());
    }
}

const CatRec& catRecord(int number) {
    const QVector<CatRec>& table = state().CatTable;
    // Reads the table in memory, not the file; slot 0 and numbers past the end are refused.
    if (number < 1 || number >= table.size())
        throw SkvError(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return table[number];
}

bool isPlainCatName(const QString& name) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    // A name is plain only if it is not empty and holds none of the nine characters listed above
    // and no control character.
    return !name.isEmpty() && std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return forbidden.contains(c) || c.category() == QChar::Other_Control;
    });
}

QString catLineText(const CatRec& record) {
    const QString name = rtrim(record.Name);
    // The FS active category is shown between a leading "|> " and a trailing " [FS ACTIVE]"; every
    // other category shows only its trimmed name.
    return record.Active ? QStringLiteral("|> ") + name + QStringLiteral(" [FS ACTIVE]") : name;
}

} // namespace skv
