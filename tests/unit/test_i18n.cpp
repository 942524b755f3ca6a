// Translation: the English table covers every text the code looks up, and filling formats is
// safe whatever a table holds.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <set>

#include "services/i18n.h"
#include "test_support.h"

namespace {

// source text -> translation, over every English table in i18n/en/
std::map<QString, QString> english_table(std::vector<QString>* unfinished) {
    // Keyed by source text alone: a text that occurs in several tables or contexts keeps the
    // translation read last.
    std::map<QString, QString> out;
    QDirIterator it(source_dir() + "/i18n/en", {"*.ts"}, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        QXmlStreamReader xml(&f);
        // Lives outside the loop because a translation element follows its source element, and
        // each translation is paired with the last source read.
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"source") source = xml.readElementText();
            if (xml.name() == u"translation") {
                const bool open = xml.attributes().value("type") == u"unfinished";
                const QString t = xml.readElementText();
                // An unfinished or empty entry is reported if the caller passed a list, and goes
                // into the table either way.
                if ((open || t.isEmpty()) && unfinished) unfinished->push_back(source);
                out[source] = t;
            }
        }
        // The reader also counts as at its end after a parse error, so without this check a broken
        // table would just look shorter.
        EXPECT_FALSE(xml.hasError()) << f.fileName().toStdString() << ": " << xml.errorString().toStdString();
    }
    return out;
}

// Every literal passed to tr / tr_fmt / qtr / qtr_fmt in the game's sources.
std::set<QString> looked_up_texts() {
    // Works on the text of the sources, so only calls whose first argument is a string literal are
    // found; a text passed through a variable is not seen unless it is marked with I18N_NOOP.
    std::set<QString> out;
    // The first argument, with adjacent literals joined as the compiler joins them.
    const QRegularExpression call(R"re(\b(?:q?tr|q?tr_fmt|I18N_NOOP)\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    // Takes one literal without its quotes; an escaped quote inside it does not end the match.
    const QRegularExpression piece(R"re("((?:[^"\\]|\\.)*)")re");
    QDirIterator it(source_dir() + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString code = QString::fromUtf8(f.readAll());
        auto m = call.globalMatch(code);
        while (m.hasNext()) {
            QString s;
            auto p = piece.globalMatch(m.next().captured(1));
            while (p.hasNext()) s += p.next().captured(1);
            // In the sources a quote or line break is spelled with a backslash, while the table
            // holds the real character, so both are converted before the lookup. Other escapes
            // stay as spelled.
            s.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            out.insert(s);
        }
    }
    return out;
}

// The placeholders of a format text, in order.
QStringList placeholders(const QString& s) {
    QStringList out;
    static const QRegularExpression ph(R"(%[-+ 0#]*\d*(?:\.\d+)?[sdif])");
    // Doubled percent signs go first, as they print a plain percent. Left in, "60%% dari" would
    // yield "% d", because a space counts as a flag.
    auto m = ph.globalMatch(QString(s).replace(QStringLiteral("%%"), QString()));
    while (m.hasNext()) out << m.next().captured(0);
    return out;
}

}  // namespace

TEST(Translation, EveryLookedUpTextHasAFinishedEnglishEntry) {
    std::vector<QString> unfinished;
    const auto table = english_table(&unfinished);
    for (const QString& s : unfinished) ADD_FAILURE() << "unfinished English entry: " << s.toStdString();
    // Checked in one direction only: an entry in the table that no source looks up passes.
    for (const QString& s : looked_up_texts())
        EXPECT_TRUE(table.count(s)) << "no English entry for \"" << s.toStdString() << "\"";
}

TEST(Translation, EnglishKeepsThePlaceholders) {
    // Values are filled in by position, so a translation must keep the placeholders in the same
    // order, with the same width and precision: "%02d" turned into "%d" fails.
    for (const auto& [source, english] : english_table(nullptr))
        EXPECT_EQ(placeholders(source), placeholders(english)) << source.toStdString();
}

TEST(Translation, SwitchingLanguage) {
    // The language holds for the whole process, so the test switches back to "id" before it ends
    // and later tests see the source texts.
    ASSERT_TRUE(i18n::set_language("en"));
    EXPECT_EQ(i18n::language(), "en");
    EXPECT_EQ(tr_fmt("Hari %d", 3), "Day 3");
    EXPECT_EQ(tr("teks tanpa terjemahan"), "teks tanpa terjemahan") << "a text without an entry shows as written";
    ASSERT_TRUE(i18n::set_language("id"));
    EXPECT_EQ(tr_fmt("Hari %d", 3), "Hari 3");
    // An unknown language is refused and the one in use stays.
    EXPECT_FALSE(i18n::set_language("xx"));
    EXPECT_EQ(i18n::language(), "id");
}

TEST(Translation, FillingFormats) {
    using i18n::fill;
    struct Case {
        const char* format;
        std::vector<i18n::Arg> args;
        const char* expected;
    };
    // Values are converted to suit the placeholder: 2.9 under %d is cut to 2, and the integer 12
    // under %s prints as text. 1.25 lies exactly halfway and goes to the even digit, giving 1.2.
    const Case cases[] = {
        {"Hari %d", {int64_t(7)}, "Hari 7"},
        {"%d:%02d", {int64_t(3), int64_t(5)}, "3:05"},
        {"%s: %s", {std::string("Hujan"), std::string("Deras")}, "Hujan: Deras"},
        {"%.1fx", {1.25}, "1.2x"},
        {"%d%%", {int64_t(60)}, "60%"},
        {"%5s|", {std::string("ab")}, "   ab|"},
        {"%d", {2.9}, "2"},
        {"%s", {int64_t(12)}, "12"},
        // A table with more placeholders than values, or ones we do not fill, keeps them as text.
        {"%s and %s", {std::string("a")}, "a and %s"},
        {"%n %p %x", {int64_t(1)}, "%n %p %x"},
        {"100%", {}, "100%"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill(c.format, c.args), c.expected) << c.format;
}
