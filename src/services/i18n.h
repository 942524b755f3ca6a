#pragma once
// Translation of the game's fixed texts.
//
// Every fixed text is an Indonesian source text, looked up in the Qt Linguist table of the
// current language ("id" shows the source unchanged). A format text is translated first and
// filled afterwards, so the table's keys keep their placeholders. Filling is done by our own
// small formatter rather than printf: a translated format is data, and a wrong placeholder in
// a table must never read past the arguments. It knows %s, %d, %i, %f with flags, width and
// precision (%02d, %.1f, %5s) and %%; a placeholder without a matching argument stays as written.

#include <QString>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace i18n {

using Arg = std::variant<int64_t, double, std::string>;

// The translation context of every game text.
inline constexpr const char* CONTEXT = "Lumbaroka";

// Switches the table: "en" installs the English one, anything else shows the sources.
// Returns true when the language's table is in force.
bool set_language(const std::string& lang);
std::string language();

std::string tr(const char* source);
std::string fill(const std::string& format, const std::vector<Arg>& args);

namespace detail {
inline Arg arg(int v) { return int64_t(v); }
inline Arg arg(long v) { return int64_t(v); }
inline Arg arg(long long v) { return int64_t(v); }
inline Arg arg(unsigned v) { return int64_t(v); }
inline Arg arg(double v) { return v; }
inline Arg arg(const char* v) { return std::string(v); }
inline Arg arg(const std::string& v) { return v; }
inline Arg arg(const QString& v) { return v.toStdString(); }
}  // namespace detail

template <class... A>
std::string tr_fmt(const char* format, const A&... args) {
    return fill(tr(format), {detail::arg(args)...});
}

inline QString qtr(const char* source) { return QString::fromStdString(tr(source)); }

template <class... A>
QString qtr_fmt(const char* format, const A&... args) {
    return QString::fromStdString(tr_fmt(format, args...));
}

}  // namespace i18n

// Marks a source text kept in a table and translated later with tr(), so the table check sees it.
#define I18N_NOOP(text) text

using i18n::tr;
using i18n::tr_fmt;
