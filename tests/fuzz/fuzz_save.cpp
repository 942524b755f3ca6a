// Fuzzes loading a save: the input is either the raw file text, or (first byte odd) a body that
// is wrapped with a valid checksum so the fuzzer reaches the migrations and from_dict.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>

#include "services/services.h"

namespace {
struct World {
    QTemporaryDir dir;
    std::unique_ptr<Services> svc;
    World() {
        svc = std::make_unique<Services>();  // the shipped catalog
        svc->saves.set_paths(dir.path() + "/save");
        svc->saves.sync_to_disk = false;
    }
};
World& world() {
    static World w;
    return w;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int silence = (qputenv("QT_LOGGING_RULES", "*=false"), 0);
    (void)silence;
    World& w = world();
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1)
        text = Json{{"checksum", SaveManager::checksum(text)}, {"body", text}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    {
        QFile f(w.svc->saves.save_path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(text.data(), qint64(text.size()));
    }
    w.svc->state.reset_new_game();
    if (w.svc->saves.load_game()) {
        // What loaded must save and load back to the same state.
        const Json once = w.svc->state.to_dict();
        if (!w.svc->saves.save_game() || !w.svc->saves.load_game()) __builtin_trap();
        if (w.svc->state.to_dict() != once) __builtin_trap();
    }
    QFile::remove(w.svc->saves.bak_path);
    return 0;
}
