/*
 * Makes all the game's sounds in code and plays them through OpenAL: short effects from a table of
 * notes, and a music loop. Opening the device and computing the effects yields an outfit, built
 * either at once or on a worker thread, which the service then takes over on its own thread. Only
 * after that are volumes set on the players and the music computed, on a second worker. Finished
 * work returns through calls queued on a receiver object, so the service's fields are changed on
 * the main thread, apart from the pending outfit, which a lock guards. Without a device the
 * samples still exist and playing is silent. Shutdown joins the workers before it destroys the
 * receiver and the device.
 */
#include "audio.h"

#include <AL/efx.h>

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/records.h"
#include "services/event_bus.h"
#include "services/game_state.h"
#include "services/vibration.h"

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr int WRONG_VIBRATE_MS = 60;

// One effect of the table: a sequence of notes, or low-passed noise for the sizzle of the wok.
struct EffectDef {
    const char* id;
    enum Kind { TONE, SQUARE, NOISE } kind;
    std::vector<std::pair<double, double>> notes;  // (Hz, seconds); for noise: (cut-off Hz, seconds)
    // Level before the shape's own scaling: a square note at 0.35 is also multiplied by 0.6 and
    // stays below 0.21, while noise is doubled.
    double vol;
};

// The one list of effects: playing, building and the ids all read it, so a new row is enough to
// add a sound. It is created on first use, which the language makes safe even when two threads ask
// at once.
const std::vector<EffectDef>& effect_table() {
    static const std::vector<EffectDef> table = {
        {"tap", EffectDef::TONE, {{880.0, 0.05}}, 0.25},
        {"arrive", EffectDef::TONE, {{1318.5, 0.08}, {1760.0, 0.12}}, 0.25},
        {"cook", EffectDef::NOISE, {{2600.0, 0.5}}, 0.18},
        {"ready", EffectDef::TONE, {{1046.5, 0.1}, {1568.0, 0.22}}, 0.35},
        {"cash", EffectDef::TONE, {{1568.0, 0.06}, {2093.0, 0.06}, {2637.0, 0.18}}, 0.3},
        {"wrong", EffectDef::SQUARE, {{196.0, 0.12}, {146.8, 0.25}}, 0.35},
        {"walkout", EffectDef::TONE, {{523.3, 0.1}, {392.0, 0.1}, {261.6, 0.2}}, 0.3},
        {"level_up", EffectDef::TONE, {{523.3, 0.1}, {659.3, 0.1}, {784.0, 0.1}, {1046.5, 0.35}}, 0.35},
        {"buy", EffectDef::TONE, {{1318.5, 0.05}, {1975.5, 0.15}}, 0.3},
        {"plop", EffectDef::TONE, {{330.0, 0.03}, {220.0, 0.07}}, 0.3},
        {"step", EffectDef::TONE, {{160.0, 0.03}}, 0.15},
    };
    return table;
}

// Decibels to a linear factor: 0 dB gives 1, -20 dB gives 0.1.
double gain_of(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace

// ---- creation and shutdown

Audio::Audio(GameState& state, EventBus& events, Opening opening)
    : _state(state), _events(events), _receiver(std::make_unique<QObject>()) {
    // Subscribed before the device is there, so events during the opening already reach play,
    // where a wrong dish can still vibrate.
    _connect_events();
    if (opening == Opening::Now) {
        _take(_make_outfit());
        return;
    }
    // With no context yet this only stores the levels; _take calls it again to set them on the
    // players.
    apply_volumes();
    QObject* receiver = _receiver.get();
    // The worker touches only its own outfit until it is left in _pending; a call queued on the
    // receiver (which lives on this thread) takes it over between two frames.
    _open_thread = std::thread([this, receiver] {
        Outfit outfit = _make_outfit();
        {
            std::lock_guard<std::mutex> hold(_pending_lock);
            _pending = std::move(outfit);
        }
        QMetaObject::invokeMethod(receiver, [this] { _take_pending(); }, Qt::QueuedConnection);
    });
}

Audio::~Audio() {
    // Goes first so that no event can call into a service being taken apart. The event bus must
    // outlive this object, as it is used here.
    for (auto& undo : _unsubscribe) undo();
    // A device still being opened is waited for, then closed with the rest; its queued
    // hand-over dies with the receiver.
    if (_open_thread.joinable()) _open_thread.join();
    // An outfit that was finished but never taken over is installed just so that _close_device can
    // release its device. _take is not used, as it could start the music.
    if (!_opened) {
        std::lock_guard<std::mutex> hold(_pending_lock);
        if (_pending) {
            _install(std::move(*_pending));
            _pending.reset();
        }
    }
    // The worker holds a bare pointer to the receiver, so it must have ended before the receiver
    // is destroyed.
    if (_music_thread.joinable()) _music_thread.join();
    // A loop handed over but not yet delivered dies with the receiver: its queued call is dropped.
    _receiver.reset();
    _close_device();
}

Audio::Outfit Audio::_make_outfit() {
    Outfit o;
    // The device comes first, because filling OpenAL buffers needs its context to be current.
    _open_device(o);
    _build_sounds(o);
    return o;
}

void Audio::_open_device(Outfit& o) {
    o.device = alcOpenDevice(nullptr);
    if (o.device) {
        // The game plays at most its effect players and the music loop at once (all mono), and
        // sends nothing to an effect (no reverb, no echo). OpenAL Soft 1.19 makes room for 256
        // voices whatever the sources asked for, each with mixing state for every auxiliary send
        // it may have: with no sends a context holds about 8 MB instead of 8.8.
        const ALCint attributes[] = {ALC_MONO_SOURCES, POOL + 1, ALC_STEREO_SOURCES, 1, ALC_MAX_AUXILIARY_SENDS, 0, 0};
        o.context = alcCreateContext(o.device, attributes);
        if (!o.context) {
            alcCloseDevice(o.device);
            o.device = nullptr;
        }
    }
    if (!o.context) {
        qWarning().noquote() << QStringLiteral("No sound device: the game runs without sound");
        return;
    }
    alcMakeContextCurrent(o.context);
    // Clears any older error, so the check below judges only the creation of the players.
    alGetError();
    alGenSources(POOL, o.sources);
    alGenSources(1, &o.music_source);
    if (alGetError() != AL_NO_ERROR) {
        qWarning().noquote() << QStringLiteral("No sound players: the game runs without sound");
        alDeleteSources(POOL, o.sources);
        if (o.music_source) alDeleteSources(1, &o.music_source);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(o.context);
        alcCloseDevice(o.device);
        // Back to a blank outfit, so that the next steps see no context and carry on without
        // sound.
        o = Outfit{};
        return;
    }
    alSourcei(o.music_source, AL_LOOPING, AL_TRUE);
}

void Audio::_build_sounds(Outfit& o) {
    for (const std::string& id : _effect_ids()) {
        Sound snd;
        snd.pcm = _effect(id);
        // The samples are kept even without a device; only the OpenAL buffer is skipped, and its
        // id stays 0.
        if (o.context) {
            alGenBuffers(1, &snd.buffer);
            alBufferData(snd.buffer, AL_FORMAT_MONO16, snd.pcm.data(),
                         static_cast<ALsizei>(snd.pcm.size() * sizeof(int16_t)), RATE);
        }
        o.sounds.emplace(id, std::move(snd));
    }
}

// Moves the handles into the service, which owns them from then on and releases them in
// _close_device. It makes no OpenAL calls.
void Audio::_install(Outfit o) {
    _device = o.device;
    _context = o.context;
    std::copy(std::begin(o.sources), std::end(o.sources), std::begin(_sources));
    _music_source = o.music_source;
    _sounds = std::move(o.sounds);
    _opened = true;
}

void Audio::_take(Outfit o) {
    _install(std::move(o));
    // The new players need their gain before anything is played on them, the music included.
    apply_volumes();
    if (!muted && has_device() && _has_display()) _start_music();
}

void Audio::_take_pending() {
    std::optional<Outfit> outfit;
    {
        std::lock_guard<std::mutex> hold(_pending_lock);
        // Swapped out under the lock, so that the lock is free again before the slower work of
        // taking over begins.
        outfit.swap(_pending);
    }
    if (outfit && !_opened) _take(std::move(*outfit));
}

void Audio::_close_device() {
    // Makes a second call harmless, as the context is cleared at the end.
    if (!_context) return;
    _use();
    for (ALuint& s : _sources)
        if (s) alSourceStop(s);
    if (_music_source) alSourceStop(_music_source);
    // The players go before the buffers, because OpenAL refuses to delete a buffer that a source
    // still uses. The context is then released before it is destroyed, and the device is closed
    // last.
    alDeleteSources(POOL, _sources);
    if (_music_source) alDeleteSources(1, &_music_source);
    for (auto& [id, snd] : _sounds)
        if (snd.buffer) alDeleteBuffers(1, &snd.buffer), snd.buffer = 0;
    if (_music_buffer) alDeleteBuffers(1, &_music_buffer), _music_buffer = 0;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
    _context = nullptr;
    _device = nullptr;
}

// Every main-thread OpenAL call must be preceded by this. False means there is no device and the
// caller has to skip its sound work.
bool Audio::_use() const {
    if (!_context) return false;
    // More than one service may exist (tests); the current context is process-wide.
    if (alcGetCurrentContext() != _context) alcMakeContextCurrent(_context);
    return true;
}

void Audio::_connect_events() {
    const int served = _events.order_served.subscribe([this](ServeResult& r) { play(r.correct ? "cash" : "wrong"); });
    const int left = _events.customer_left.subscribe([this](Customer&) { play("walkout"); });
    const int level = _events.level_up.subscribe([this](int) { play("level_up"); });
    const int tier = _events.tier_changed.subscribe([this](int) { play("level_up"); });
    const int upgrade = _events.upgrade_bought.subscribe([this](const std::string&) { play("buy"); });
    const int branch = _events.branch_bought.subscribe([this](const std::string&) { play("buy"); });
    // Each subscription captures this object, so each needs its undo here; one left out would call
    // a destroyed service.
    _unsubscribe = {
        [this, served] { _events.order_served.unsubscribe(served); },
        [this, left] { _events.customer_left.unsubscribe(left); },
        [this, level] { _events.level_up.unsubscribe(level); },
        [this, tier] { _events.tier_changed.unsubscribe(tier); },
        [this, upgrade] { _events.upgrade_bought.unsubscribe(upgrade); },
        [this, branch] { _events.branch_bought.unsubscribe(branch); },
    };
}

bool Audio::_has_display() {
    // Asked first, because the platform name has a meaning only for a GUI application. The answer
    // decides only about the music; effects do not depend on a display.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return false;
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // On desktop Linux one of the two display variables must be set, for X11 or for Wayland.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return false;
#endif
    return true;
}

// ---- playing

void Audio::play(const std::string& name) {
    if (muted) return;
    const auto& ids = _effect_ids();
    // Unknown names are dropped before they use up a turn.
    if (std::find(ids.begin(), ids.end(), name) == ids.end()) return;
    // The players take turns, so up to POOL effects overlap and the next one replaces the one
    // started longest ago.
    const int index = _next;
    _next = (_next + 1) % POOL;
    // before the device is taken over the sound is not heard, but the turn is taken
    if (auto it = _sounds.find(name); it != _sounds.end() && _use()) {
        const ALuint src = _sources[index];
        alSourceStop(src);  // a player still busy with the oldest sound starts over
        alSourcei(src, AL_BUFFER, static_cast<ALint>(it->second.buffer));
        alSourcePlay(src);
    }
    // Outside the check for a device, so the vibration also works without sound; muting stops
    // both.
    if (name == "wrong" && _state.setting_flag("vibrate", true)) Vibration::vibrate(WRONG_VIBRATE_MS);
}

// A setting of 0.5 gives about -6 dB. At 0.01 or below the silent level is used, since the
// logarithm of 0 has no finite value.
double Audio::sfx_volume_db(double sfx) { return sfx > 0.01 ? 20.0 * std::log10(sfx) : SILENT_DB; }

// As for the effects, but 6 dB lower to keep the music in the background: 0.6 gives -4.4 - 6 =
// -10.4 dB, a gain of about 0.3.
double Audio::music_volume_db(double music) { return music > 0.01 ? 20.0 * std::log10(music) - 6.0 : SILENT_DB; }

void Audio::apply_volumes() {
    // The levels are stored even without a device; the gains are set only when there are players
    // to set them on.
    _sfx_db = sfx_volume_db(_state.setting_num("sfx", 1.0));
    _music_db = music_volume_db(_state.setting_num("music", 0.6));
    if (!_use()) return;
    for (ALuint src : _sources) alSourcef(src, AL_GAIN, static_cast<ALfloat>(gain_of(_sfx_db)));
    alSourcef(_music_source, AL_GAIN, static_cast<ALfloat>(gain_of(_music_db)));
}

// ---- what the service holds

const Audio::Pcm* Audio::sound(const std::string& id) const {
    auto it = _sounds.find(id);
    // The pointer refers to the service's own samples and is null for an unknown id. Before the
    // outfit is taken over, every id is unknown.
    return it == _sounds.end() ? nullptr : &it->second.pcm;
}

std::vector<std::string> Audio::sound_ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, snd] : _sounds) ids.push_back(id);
    return ids;
}

ALuint Audio::buffer(const std::string& id) const {
    auto it = _sounds.find(id);
    return it == _sounds.end() ? 0 : it->second.buffer;
}

// An index outside 0..POOL-1 gives 0, which names no OpenAL source.
ALuint Audio::player(int index) const { return index >= 0 && index < POOL ? _sources[index] : 0; }

// ---- music: built off the main thread, played on it

void Audio::_start_music() {
    // The loop is built at most once. Assigning a new thread over one not yet joined would also
    // end the program.
    if (_music_started) return;
    _music_started = true;
    QObject* receiver = _receiver.get();
    // The worker touches only its own buffer; the loop reaches the main thread through the
    // receiver's event queue.
    _music_thread = std::thread([this, receiver] {
        // Shared, so that copying the queued call does not copy the samples, and they live until
        // the call has run or been dropped.
        auto loop = std::make_shared<const Pcm>(_build_music());
        QMetaObject::invokeMethod(receiver, [this, loop] { _music_ready(*loop); }, Qt::QueuedConnection);
    });
}

void Audio::_music_ready(const Pcm& pcm) {
    if (!_use() || pcm.empty()) return;
    // Stopped and detached first, because a buffer still attached to a source can be neither
    // deleted nor replaced.
    alSourceStop(_music_source);
    alSourcei(_music_source, AL_BUFFER, 0);
    if (_music_buffer) alDeleteBuffers(1, &_music_buffer);
    alGenBuffers(1, &_music_buffer);
    alBufferData(_music_buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 MUSIC_RATE);
    alSourcei(_music_source, AL_BUFFER, static_cast<ALint>(_music_buffer));
    alSourcei(_music_source, AL_LOOPING, AL_TRUE);  // the whole buffer, from its first sample to its end
    // When muted, the loop is loaded and ready but not started.
    if (!muted) alSourcePlay(_music_source);
}

// ---- synthesis

const std::vector<std::string>& Audio::_effect_ids() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> v;
        for (const EffectDef& e : effect_table()) v.emplace_back(e.id);
        return v;
    }();
    return ids;
}

Audio::Pcm Audio::_effect(const std::string& id) {
    for (const EffectDef& e : effect_table()) {
        if (id != e.id) continue;
        // Noise uses only its first pair, as cut-off and length; any further pairs would be
        // ignored.
        if (e.kind == EffectDef::NOISE) return _noise(e.notes[0].second, e.vol, e.notes[0].first);
        std::vector<Note> notes;
        for (const auto& [f, d] : e.notes) notes.push_back({f, d});
        return _tone(notes, e.vol, e.kind == EffectDef::SQUARE);
    }
    return {};
}

Audio::Pcm Audio::_to_pcm(const std::vector<double>& samples) {
    Pcm out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(samples[i], -1.0, 1.0) * 32767.0);  // cut toward zero
    return out;
}

Audio::Pcm Audio::_tone(const std::vector<Note>& notes, double vol, bool square) {
    std::vector<double> buf;
    for (const Note& n : notes) {
        const int64_t count = static_cast<int64_t>(n.seconds * RATE);
        for (int64_t i = 0; i < count; ++i) {
            // Time starts at 0 for every note, so each sine begins at zero, and the envelope is
            // zero there too. Notes therefore follow each other without a click.
            const double t = static_cast<double>(i) / RATE;
            // a 200-sample attack, then a straight fade to the end of the note
            const double env = std::min(1.0, i / 200.0) * (1.0 - static_cast<double>(i) / count);
            double s = std::sin(TWO_PI * n.freq * t);
            // The square wave keeps only the sign of the sine, and 0.6 tones down its harsher
            // sound.
            if (square) s = (s > 0.0 ? 1.0 : s < 0.0 ? -1.0 : 0.0) * 0.6;
            buf.push_back(s * env * vol);
        }
    }
    return _to_pcm(buf);
}

Audio::Pcm Audio::_noise(double seconds, double vol, double cutoff) {
    NoiseRng rng(11);  // the same sizzle every run
    const int64_t count = static_cast<int64_t>(seconds * RATE);
    // The filter's step, kept within 0..1: at 1 the noise passes unfiltered, and a larger step
    // would overshoot.
    const double a = std::clamp(TWO_PI * cutoff / RATE, 0.0, 1.0);
    double y = 0.0;
    std::vector<double> buf(static_cast<size_t>(std::max<int64_t>(count, 0)));
    for (int64_t i = 0; i < count; ++i) {
        y += a * (rng.uniform(-1.0, 1.0) - y);  // one-pole low-pass
        const double env = std::min(1.0, i / 400.0) * std::pow(1.0 - static_cast<double>(i) / count, 1.5);
        // The attack takes 400 samples and the fade is steeper than a straight line. The doubling
        // makes up for the loudness the filter takes away.
        buf[static_cast<size_t>(i)] = y * env * vol * 2.0;
    }
    return _to_pcm(buf);
}

void Audio::_add_note(std::vector<double>& buf, int64_t start, double seconds, double f, double vol, bool soft) {
    const int64_t count = static_cast<int64_t>(seconds * MUSIC_RATE);
    const int64_t size = static_cast<int64_t>(buf.size());
    // Whatever would run past the end of the buffer is cut off, not wrapped round to the start.
    for (int64_t i = 0; i < count && start + i < size; ++i) {
        const double t = static_cast<double>(i) / MUSIC_RATE;
        const double env = std::min(1.0, i / 120.0) * (1.0 - static_cast<double>(i) / count);
        double s = std::sin(TWO_PI * f * t);
        if (!soft) s += 0.3 * std::sin(TWO_PI * 2.0 * f * t);  // a bright note carries its octave
        // Added to what is there, so that bass, melody and drums sound together.
        buf[static_cast<size_t>(start + i)] += s * env * vol;
    }
}

// Mixes in a short thump: a falling tone with some noise. The generator is passed by reference so
// that it runs on from hit to hit, making their noise differ.
void Audio::_add_drum(std::vector<double>& buf, int64_t start, double vol, double f, NoiseRng& rng) {
    const int64_t count = static_cast<int64_t>(0.12 * MUSIC_RATE);  // 1920 samples
    const int64_t size = static_cast<int64_t>(buf.size());
    for (int64_t i = 0; i < count && start + i < size; ++i) {
        const double t = static_cast<double>(i) / MUSIC_RATE;
        const double rest = 1.0 - static_cast<double>(i) / count;
        // The cube makes the hit die away fast: halfway through, only an eighth of the level is
        // left.
        const double env = rest * rest * rest;
        const double pitch = f * (1.0 + 2.0 * rest);  // falls from 3f to f
        const double r = rng.uniform(-0.2, 0.2);
        buf[static_cast<size_t>(start + i)] += (std::sin(TWO_PI * pitch * t) * 0.8 + r) * env * vol;
    }
}

Audio::Pcm Audio::_build_music() {
    const double beat = 60.0 / 108.0;  // seconds
    // Four bars of four beats at 108 beats a minute, about 8.9 seconds.
    const int64_t length = static_cast<int64_t>(4 * 4 * beat * MUSIC_RATE);
    std::vector<double> buf(static_cast<size_t>(length), 0.0);

    static constexpr double BASS[4] = {146.83, 146.83, 130.81, 164.81};  // root per bar
    static constexpr double SCALE[6] = {293.66, 329.63, 369.99, 440.0, 493.88, 587.33};
    static constexpr int MELODY[16] = {0, 2, 3, 2, 4, 3, 2, 0, 1, 2, 3, 5, 4, 3, 2, 1};

    // The fixed seed gives the same loop on every run.
    NoiseRng rng(5);
    const int64_t half = static_cast<int64_t>(beat * 0.5 * MUSIC_RATE);
    for (int b = 0; b < 16; ++b) {
        const int64_t start = static_cast<int64_t>(b * beat * MUSIC_RATE);
        // The bass changes once per bar: beats 0 to 3 use the first root, beats 4 to 7 the second.
        // At 0.9 of a beat, the last note ends just before the buffer does, so the loop restarts
        // from silence.
        _add_note(buf, start, 0.9 * beat, BASS[b / 4], 0.22, true);
        _add_note(buf, start, 0.6 * beat, SCALE[MELODY[b]], 0.12, false);
        // Every second beat also gets a quiet note on the half beat, taken from three steps ahead
        // in the melody. The modulo leads beat 15 round to step 2.
        if (b % 2 == 1) _add_note(buf, start + half, 0.3 * beat, SCALE[MELODY[(b + 3) % 16]], 0.07, false);
        _add_drum(buf, start, 0.16, 90.0, rng);
        // A lighter, higher hit on each half beat. Even with all parts at their peaks the sum
        // stays near 0.71, so the loop never reaches the clamp in _to_pcm.
        _add_drum(buf, start + half, 0.08, 300.0, rng);
    }
    return _to_pcm(buf);
}
