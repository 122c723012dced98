#include "platform/Text.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>
#include <QThread>

using namespace skv;

// The date text that starts every log line.
class DatesTest : public QObject {
    Q_OBJECT
private slots:
    void generalDateInLocales_data();
    void generalDateInLocales();
    void generalDateNowFollowsTheClock();
};

void DatesTest::generalDateInLocales_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // Locales whose long time puts the zone in brackets or after a comma.
    QTest::newRow("es_ES") << "es_ES"
                           << "5/12/26 9:05:07";
    QTest::newRow("ca_ES") << "ca_ES"
                           << "5/12/26 9:05:07";
    QTest::newRow("eu_ES") << "eu_ES"
                           << "26/12/5 09:05:07";
    QTest::newRow("hr_HR") << "hr_HR"
                           << "05. 12. 2026. 09:05:07";
    QTest::newRow("mn_MN") << "mn_MN"
                           << "2026.12.05 09:05:07";
    QTest::newRow("fa_IR") << "fa_IR" << QString::fromUtf8("۲۰۲۶/۱۲/۵ ۹:۰۵:۰۷");
    QTest::newRow("ps_AF") << "ps_AF" << QString::fromUtf8("۲۰۲۶/۱۲/۵ ۹:۰۵:۰۷");
    QTest::newRow("be_BY") << "be_BY"
                           << "5.12.26 09:05:07";
    QTest::newRow("sq_AL") << "sq_AL"
                           << "5.12.26 9:05:07 E PARADITES";
    // The zone after the time, before it, and literal text around it that stays.
    QTest::newRow("en_US") << "en_US"
                           << "12/5/26 9:05:07 AM";
    QTest::newRow("de_DE") << "de_DE"
                           << "05.12.26 09:05:07";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "2026/12/5 09:05:07";
    QTest::newRow("bg_BG") << "bg_BG" << QString::fromUtf8("5.12.26 г. 9:05:07 ч.");
    QTest::newRow("ko_KR") << "ko_KR" << QString::fromUtf8("26. 12. 5. 오전 9시 5분 7초");
    QTest::newRow("C") << "C"
                       << "5 Dec 2026 09:05:07";
}

void DatesTest::generalDateInLocales() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    const QDateTime when(QDate(2026, 12, 5), QTime(9, 5, 7));
    QCOMPARE(generalDate(when, QLocale(locale)), expected);
}

// The text of now is cached per second: it must be the system locale's text of this second, and a new
// second must give a new text.
void DatesTest::generalDateNowFollowsTheClock() {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QDateTime before = QDateTime::currentDateTime();
        const QString now = generalDate();
        const QDateTime after = QDateTime::currentDateTime();
        if (before.toSecsSinceEpoch() != after.toSecsSinceEpoch())
            continue; // a second boundary fell between: the text may be either second's
        QCOMPARE(now, generalDate(before, QLocale::system()));
        QThread::msleep(1100);
        QVERIFY(generalDate() != now);
        return;
    }
    QFAIL("no quiet second to compare in");
}

QTEST_GUILESS_MAIN(DatesTest)
#include "test_platform_dates.moc"
