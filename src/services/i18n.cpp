/*
 * Holds one current language for the whole process and turns source texts into the strings shown.
 * The shared translator and language code are replaced together by set_language; tr looks texts up
 * through that translator, and fill puts arguments into the result. The lookup comes before the
 * filling, as in tr_fmt, because the table's keys still contain their placeholders.
 */
#include "i18n.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <memory>

namespace i18n {

namespace {
std::unique_ptr<QTranslator> g_translator;
std::string g_lang = "id";
}  // namespace

bool set_language(const std::string& lang) {
    QCoreApplication* app = QCoreApplication::instance();
    // The old table goes first, so an unknown code or a failed load below ends with the source
    // texts in force and language() giving "id", never with an old table under a new code.
    if (g_translator && app) QCoreApplication::removeTranslator(g_translator.get());
    g_translator.reset();
    g_lang = "id";
    if (lang == "id") return true;
    if (lang != "en") return false;  // only the two shipped languages
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral(":/i18n/lumbaroka_en.qm"))) return false;
    // The application only points at the translator. g_translator owns it, and moving the
    // unique_ptr below does not change the object's address.
    if (app) QCoreApplication::installTranslator(t.get());
    g_translator = std::move(t);
    g_lang = lang;
    return true;
}

std::string language() { return g_lang; }

std::string tr(const char* source) {
    if (!g_translator) return source;
    // Works without an application object too (the simulator, unit tests).
    const QString t = g_translator->translate(CONTEXT, source);
    return t.isEmpty() ? std::string(source) : t.toStdString();
}

// Example: "%02d/%s" with 5 and "a" gives "05/a". A '%' that starts no known placeholder is copied
// alone, and the characters after it follow as plain text.
std::string fill(const std::string& format, const std::vector<Arg>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %[flags][width][.precision]conv
        size_t j = i + 1;
        std::string spec = "%";
        while (j < format.size() && std::string_view("-+ 0#").find(format[j]) != std::string_view::npos) spec += format[j++];
        int digits = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9' && digits < 3) spec += format[j++], ++digits;
        if (j < format.size() && format[j] == '.') {
            spec += format[j++];
            digits = 0;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9' && digits < 2) spec += format[j++], ++digits;
        }
        if (j >= format.size() || std::string_view("sdif").find(format[j]) == std::string_view::npos ||
            next >= args.size()) {
            out += c;  // not a placeholder we fill: keep it as text
            continue;
        }
        const char conv = format[j];
        // An argument is used up only here, so "%%" and rejected placeholders do not shift the
        // later ones.
        const Arg& a = args[next++];
        char buf[128];
        if (conv == 's') {
            std::string s;
            if (const auto* str = std::get_if<std::string>(&a)) s = *str;
            else if (const auto* n = std::get_if<int64_t>(&a)) s = std::to_string(*n);
            else {
                std::snprintf(buf, sizeof buf, "%g", std::get<double>(a));
                s = buf;
            }
            // Right-aligned to the width, as printf does (the width counts bytes).
            size_t width = 0;
            // A 0 flag adds nothing to the width: "%05s" reads 0, then 5, and gives 5.
            for (size_t k = 1; k < spec.size() && spec[k] != '.'; ++k)
                if (spec[k] >= '0' && spec[k] <= '9') width = width * 10 + size_t(spec[k] - '0');
            const bool left = spec.find('-') != std::string::npos;
            if (s.size() < width) s = left ? s + std::string(width - s.size(), ' ') : std::string(width - s.size(), ' ') + s;
            out += s;
        } else if (conv == 'f') {
            double v = 0;
            if (const auto* d = std::get_if<double>(&a)) v = *d;
            else if (const auto* n = std::get_if<int64_t>(&a)) v = double(*n);
            std::snprintf(buf, sizeof buf, (spec + "f").c_str(), std::isfinite(v) ? v : 0.0);
            out += buf;
        } else {
            long long v = 0;
            // The argument's own type decides how it is read, so text under %d prints 0 instead of
            // being misread.
            if (const auto* n = std::get_if<int64_t>(&a)) v = *n;
            else if (const auto* d = std::get_if<double>(&a)) v = std::isfinite(*d) ? (long long)std::trunc(*d) : 0;
            std::snprintf(buf, sizeof buf, (spec + "lld").c_str(), v);
            out += buf;
        }
        i = j;
    }
    return out;
}

}  // namespace i18n
