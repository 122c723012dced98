#pragma once

#include <QString>
#include <exception>

namespace skv {

// The program's one error type: a number and a text, as the error reports show them.
class SkvError : public std::exception {
public:
    SkvError(int number, QString text) : number_(number), text_(std::move(text)), utf8_(text_.toUtf8()) {}

    int number() const { return number_; }
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    int number_;
    QString text_;
    QByteArray utf8_;
};

// Error numbers the program raises.
namespace err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int PermissionDenied = 70;
constexpr int OtherFileSystem = 74;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int Cancelled = 32755;
} // namespace err

// Runs a step whose failure is passed over: the steps after it run all the same. What counts as a failure
// is an `Error`, by default any standard exception, SkvError among them.
template <typename Error = std::exception, typename Step> void passOver(Step step) {
    try {
        step();
    } catch (const Error&) {
    }
}

} // namespace skv
