#pragma once
// Audio: every sound of the game, made by the game itself.
//
// Eleven short effects are synthesised into memory when the service is created, each into one
// OpenAL buffer; eight effect players take turns (a ninth sound restarts the oldest), so a busy
// kitchen can overlap sounds without ever allocating while playing. The game's window opens the
// sound device in the background (Opening::InBackground): a worker opens it, makes the players
// and the effects, and hands them to the main thread by a queued call, so the first frame does
// not wait for the sound system; a sound asked for before then is not heard (the players still
// take turns, "wrong" still vibrates) and the music starts once the device is there. The four-bar music loop is
// longer (about 9 s of samples), so a worker thread builds it into its own buffer and hands the
// finished loop to the main thread by a queued call; the game never waits for it. The trade-off:
// the first seconds after start-up are without music.
//
// Without a sound device the service logs one warning and stays silent, but keeps its rules
// (players still take turns, "wrong" still vibrates), so the game behaves the same. It keeps
// running while the game is paused.

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

class QObject;
class GameState;
class EventBus;

class Audio {
public:
    static constexpr int RATE = 22050;        // Hz, sound effects
    static constexpr int MUSIC_RATE = 16000;  // Hz, music loop
    static constexpr int POOL = 8;            // effect players, used round-robin
    static constexpr double SILENT_DB = -80.0;

    using Pcm = std::vector<int16_t>;  // mono, 16-bit

    // Now: the device, the players and the effects are there when the constructor returns.
    // InBackground: a worker makes them and the main thread's event loop takes them over.
    enum class Opening { Now, InBackground };
    Audio(GameState& state, EventBus& events, Opening opening = Opening::Now);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // When true, play does nothing and the music is neither built nor started.
    bool muted = false;

    // playing
    void play(const std::string& name);
    // Sets the players' volumes from the sfx and music settings.
    void apply_volumes();

    // what the service holds (for the screens' checks and for tests)
    // false while a device opened in the background has not been taken over yet
    bool has_device() const { return _context != nullptr; }
    // the device, the players and the effects are taken over (at once when opened Now)
    bool opened() const { return _opened; }
    int next_player() const { return _next; }
    bool music_thread_started() const { return _music_started; }
    double sfx_db() const { return _sfx_db; }
    double music_db() const { return _music_db; }
    // The samples of an effect; nullptr for an id not in the table.
    const Pcm* sound(const std::string& id) const;
    std::vector<std::string> sound_ids() const;
    // OpenAL names (0 without a device): the buffer of an effect, an effect player, the music player.
    ALuint buffer(const std::string& id) const;
    ALuint player(int index) const;
    ALuint music_player() const { return _music_source; }

    // decibels from a linear volume, as the volume settings use them
    static double sfx_volume_db(double sfx);
    static double music_volume_db(double music);

private:
    friend struct AudioProbe;  // tests and benchmarks reach the synthesis directly

    struct Note {
        double freq;     // Hz
        double seconds;
    };
    struct Sound {
        Pcm pcm;
        ALuint buffer = 0;
    };
    // What opening the sound system makes: the device and its context (null without one), the
    // players and every effect with its buffer. Made on any thread, taken over on the main one.
    struct Outfit {
        ALCdevice* device = nullptr;
        ALCcontext* context = nullptr;
        ALuint sources[POOL] = {};
        ALuint music_source = 0;
        std::map<std::string, Sound> sounds;
    };
    // The generator behind the noise and the drums: the standard Mersenne Twister with our own
    // mapping to reals, so a seed gives the same samples with every standard library.
    struct NoiseRng {
        explicit NoiseRng(uint32_t seed) : gen(seed) {}
        double uniform(double lo, double hi) { return lo + (hi - lo) * (gen() * (1.0 / 4294967296.0)); }
        std::mt19937 gen;
    };

    // synthesis (pure: no device, no state)
    static Pcm _tone(const std::vector<Note>& notes, double vol, bool square);
    static Pcm _noise(double seconds, double vol, double cutoff);
    static Pcm _effect(const std::string& id);  // empty for an id not in the table
    static const std::vector<std::string>& _effect_ids();
    static Pcm _build_music();
    static void _add_note(std::vector<double>& buf, int64_t start, double seconds, double f, double vol, bool soft);
    static void _add_drum(std::vector<double>& buf, int64_t start, double vol, double f, NoiseRng& rng);
    static Pcm _to_pcm(const std::vector<double>& samples);

    // device and players
    static Outfit _make_outfit();  // opens the device, makes the players, synthesises the effects
    static void _open_device(Outfit& o);
    static void _build_sounds(Outfit& o);
    void _install(Outfit o);       // becomes this service's device, players and effects
    void _take(Outfit o);          // on the main thread: installs, sets the volumes, starts the music
    void _take_pending();          // the worker's outfit, once it is there
    void _close_device();
    bool _use() const;  // makes our context current; false without a device
    void _connect_events();
    static bool _has_display();

    // music
    void _start_music();
    void _music_ready(const Pcm& pcm);  // on the main thread

    GameState& _state;
    EventBus& _events;

    std::map<std::string, Sound> _sounds;
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    ALuint _sources[POOL] = {};
    ALuint _music_source = 0;
    ALuint _music_buffer = 0;
    int _next = 0;  // the effect player to use next
    double _sfx_db = 0.0;
    double _music_db = 0.0;

    // event subscriptions, undone when the service goes
    std::vector<std::function<void()>> _unsubscribe;

    std::unique_ptr<QObject> _receiver;  // lives on the main thread; target of the hand-overs
    std::thread _music_thread;
    bool _music_started = false;

    // opening in the background: the worker leaves its outfit here and asks the main thread to take it
    std::thread _open_thread;
    std::mutex _pending_lock;
    std::optional<Outfit> _pending;
    bool _opened = false;
};
