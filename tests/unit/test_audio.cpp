// Audio: the synthesised sounds, the players taking turns, volumes in decibels, the event hooks,
// vibration for a wrong dish, and the music worker. Runs on OpenAL Soft's null device
// (ALSOFT_DRIVERS=null), which takes buffers and plays sources like a real one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include <AL/efx.h>

#include "core/records.h"
#include "services/audio.h"
#include "services/event_bus.h"
#include "services/game_state.h"
#include "services/vibration.h"
#include "test_support.h"

// Reaches the synthesis and the music start-up directly.
struct AudioProbe {
    static Audio::Pcm noise(double s, double v, double c) { return Audio::_noise(s, v, c); }
    static Audio::Pcm music() { return Audio::_build_music(); }
    static void start_music(Audio& a) { a._start_music(); }
    static Audio::Pcm to_pcm(const std::vector<double>& v) { return Audio::_to_pcm(v); }
};

namespace {

// Every case plays on OpenAL Soft's null device unless the environment names another driver, so
// the tests neither need nor disturb a sound card (OpenAL reads this at its first call).
const bool null_driver = [] {
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    return true;
}();

ALint source_int(ALuint src, ALenum what) {
    ALint v = -1;
    alGetSourcei(src, what, &v);
    return v;
}

ALint buffer_int(ALuint buf, ALenum what) {
    ALint v = -1;
    alGetBufferi(buf, what, &v);
    return v;
}

float source_gain(ALuint src) {
    ALfloat g = -1.0f;
    alGetSourcef(src, AL_GAIN, &g);
    return g;
}

bool was_started(ALuint src) {
    const ALint st = source_int(src, AL_SOURCE_STATE);
    return st == AL_PLAYING || st == AL_STOPPED;  // a short sound may have ended already
}

// Collects every vibration while it exists.
struct VibrationSpy {
    VibrationSpy() {
        Vibration::set_hook([this](int ms) { seen.push_back(ms); });
    }
    ~VibrationSpy() { Vibration::set_hook({}); }
    std::vector<int> seen;
};

// Waits for queued calls (the music hand-over) for at most ms milliseconds.
template <class Pred>
bool pump_until(Pred done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio = std::make_unique<Audio>(state, events);
        ASSERT_TRUE(audio->has_device()) << "run with ALSOFT_DRIVERS=null";
    }
    GameState state;
    EventBus events;
    std::unique_ptr<Audio> audio;
};

const std::vector<std::pair<std::string, size_t>> LENGTHS = {
    {"tap", 1102},     {"arrive", 4410}, {"cook", 11025},    {"ready", 7056},
    {"cash", 6615},    {"wrong", 8158},  {"walkout", 8820},  {"level_up", 14332},
    {"buy", 4409},     {"plop", 2204},   {"step", 661},
};

}  // namespace

// ---- synthesis

TEST_F(AudioTest, EveryEffectHasItsLengthAndIsUploadedAsMono16) {
    EXPECT_EQ(audio->sound_ids().size(), LENGTHS.size()) << "exactly the eleven effects";
    for (const auto& [id, count] : LENGTHS) {
        SCOPED_TRACE(id);
        const Audio::Pcm* pcm = audio->sound(id);
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(pcm->size(), count);
        // each note fades to silence and starts at phase 0: the buffer begins and ends near zero
        EXPECT_EQ(pcm->front(), 0);
        EXPECT_LE(std::abs(pcm->back()), 40);
        const ALuint buf = audio->buffer(id);
        ASSERT_NE(buf, 0u);
        EXPECT_EQ(buffer_int(buf, AL_SIZE), static_cast<ALint>(count * 2));
        EXPECT_EQ(buffer_int(buf, AL_FREQUENCY), Audio::RATE);
        EXPECT_EQ(buffer_int(buf, AL_BITS), 16);
        EXPECT_EQ(buffer_int(buf, AL_CHANNELS), 1);
    }
    EXPECT_EQ(audio->sound("nope"), nullptr);
}

// Reference values from a separate implementation of the same formulas (Python, with the same
// Mersenne Twister seeds); one step of slack for a last-bit difference before the cut to 16 bits.
TEST_F(AudioTest, SampleValuesFollowTheFormulas) {
    struct Spot {
        const char* id;
        size_t index;
        int value;
    };
    const Spot spots[] = {
        {"tap", 100, -212},    {"tap", 600, -1251},   {"tap", 1101, -2},
        {"wrong", 300, -6100},  // square: ±0.6 × envelope × 0.35
        {"wrong", 2645, -2},    {"wrong", 2646, 0},    {"wrong", 3646, -5632},  // second note starts at phase 0
        {"cook", 1, -22},       {"cook", 400, -7187},  {"cook", 5000, -1892},   {"cook", 11024, 0},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(std::string(s.id) + "[" + std::to_string(s.index) + "]");
        const Audio::Pcm* pcm = audio->sound(s.id);
        ASSERT_NE(pcm, nullptr);
        ASSERT_LT(s.index, pcm->size());
        EXPECT_NEAR((*pcm)[s.index], s.value, 1);
    }

    const Audio::Pcm music = AudioProbe::music();
    ASSERT_EQ(music.size(), 142222u);
    const std::pair<size_t, int> music_spots[] = {
        {0, -583},       // only the first drum's noise: every note's envelope is 0 at its start
        {3000, 143},     // bass and melody of the first beat
        {7000, 898},     // the bass alone
        {17877, -8740},  // second beat: bass, melody and the first off-beat note, with its drum
        {71411, 5802},   {142221, 0},
    };
    for (const auto& [i, v] : music_spots) {
        SCOPED_TRACE("music[" + std::to_string(i) + "]");
        EXPECT_NEAR(music[i], v, 1);
    }
}

TEST(AudioSynthesis, SixteenBitConversionClampsAndCutsTowardZero) {
    const std::vector<double> in = {0.0, 0.5, -0.5, 0.99999, -0.99999, 1.0, -1.0, 1.5, -7.0, 1e-5, -1e-5};
    const Audio::Pcm want = {0, 16383, -16383, 32766, -32766, 32767, -32767, 32767, -32767, 0, 0};
    EXPECT_EQ(AudioProbe::to_pcm(in), want);
}

TEST_F(AudioTest, RebuildsGiveIdenticalBuffers) {
    audio.reset();  // one service at a time
    Audio again(state, events);
    Audio::Pcm first_cook = *again.sound("cook");
    std::map<std::string, Audio::Pcm> first;
    for (const auto& id : again.sound_ids()) first[id] = *again.sound(id);
    {
        Audio other(state, events);
        for (const auto& [id, pcm] : first) EXPECT_EQ(*other.sound(id), pcm) << id;
    }
    EXPECT_EQ(AudioProbe::noise(0.5, 0.18, 2600.0), first_cook);
    EXPECT_NE(AudioProbe::noise(0.5, 0.18, 2600.0), AudioProbe::noise(0.5, 0.18, 1200.0)) << "the cut-off matters";
    const Audio::Pcm m1 = AudioProbe::music();
    const Audio::Pcm m2 = AudioProbe::music();
    EXPECT_EQ(m1, m2);
    int peak = 0;
    for (int16_t s : m1) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000) << "the loop is not silence";
}

// ---- volumes

TEST_F(AudioTest, VolumesInDecibelsOnEveryPlayer) {
    struct Case {
        Json sfx, music;
        double sfx_db, music_db;
    };
    const Case cases[] = {
        {1.0, 1.0, 0.0, -6.0},
        {0.5, 0.6, -6.0206, -10.4370},
        {0.0101, 0.0101, -39.9136, -45.9136},
        {0.01, 0.01, -80.0, -80.0},  // the bound itself is silent: strictly greater than 0.01
        {0.0, 0.0, -80.0, -80.0},
        {-1.0, -0.5, -80.0, -80.0},
        {"loud", Json(), 0.0, -10.4370},  // unreadable values fall back to 1.0 and 0.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sfx.dump() + " / " + c.music.dump());
        state.settings["sfx"] = c.sfx;
        state.settings["music"] = c.music;
        if (c.music.is_null()) state.settings.erase("music");
        audio->apply_volumes();
        EXPECT_NEAR(audio->sfx_db(), c.sfx_db, 1e-3);
        EXPECT_NEAR(audio->music_db(), c.music_db, 1e-3);
        for (int i = 0; i < Audio::POOL; ++i)
            EXPECT_NEAR(source_gain(audio->player(i)), std::pow(10.0, c.sfx_db / 20.0), 1e-6) << "player " << i;
        EXPECT_NEAR(source_gain(audio->music_player()), std::pow(10.0, c.music_db / 20.0), 1e-6);
    }
}

TEST_F(AudioTest, NewGameVolumesAreAppliedAtCreation) {
    EXPECT_NEAR(audio->sfx_db(), 0.0, 1e-9);
    EXPECT_NEAR(audio->music_db(), 20.0 * std::log10(0.6) - 6.0, 1e-9);
    EXPECT_NEAR(source_gain(audio->music_player()), 0.6 * std::pow(10.0, -6.0 / 20.0), 1e-6);
}

// ---- playing

// The context is made for what the game plays: its players and the music, and no effect sends
// (each send is mixing state held for every one of OpenAL Soft's 256 voices).
TEST_F(AudioTest, ContextHoldsNoEffectSendsAndRoomForEveryPlayer) {
    ALCcontext* context = alcGetCurrentContext();
    ASSERT_NE(context, nullptr);
    ALCdevice* device = alcGetContextsDevice(context);
    ALCint sends = -1, mono = -1;
    alcGetIntegerv(device, ALC_MAX_AUXILIARY_SENDS, 1, &sends);
    alcGetIntegerv(device, ALC_MONO_SOURCES, 1, &mono);
    EXPECT_EQ(sends, 0);
    EXPECT_GE(mono, Audio::POOL + 1);
    EXPECT_NE(audio->music_player(), 0u);
    for (int p = 0; p < Audio::POOL; ++p) EXPECT_NE(audio->player(p), 0u) << p;
}

TEST_F(AudioTest, TenPlaysUseTheEightPlayersInTurn) {
    const std::vector<std::string> ids = audio->sound_ids();
    std::vector<int> used;
    for (int k = 0; k < 10; ++k) {
        used.push_back(audio->next_player());
        audio->play(ids[k]);
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));
    EXPECT_EQ(audio->next_player(), 2);
    // the ninth and tenth sounds replaced the first two; the others still hold theirs
    for (int p = 0; p < Audio::POOL; ++p) {
        const int k = p < 2 ? p + 8 : p;
        SCOPED_TRACE("player " + std::to_string(p));
        EXPECT_EQ(source_int(audio->player(p), AL_BUFFER), static_cast<ALint>(audio->buffer(ids[k])));
        EXPECT_TRUE(was_started(audio->player(p)));
    }
}

TEST_F(AudioTest, UnknownIdOrMutedDoesNothing) {
    VibrationSpy spy;
    audio->play("tap");
    ASSERT_EQ(audio->next_player(), 1);
    for (const char* id : {"nope", "", "TAP", "tap "}) {
        audio->play(id);
        EXPECT_EQ(audio->next_player(), 1) << '"' << id << '"';
    }
    for (int p = 1; p < Audio::POOL; ++p) {
        EXPECT_EQ(source_int(audio->player(p), AL_BUFFER), 0) << p;
        EXPECT_EQ(source_int(audio->player(p), AL_SOURCE_STATE), AL_INITIAL) << p;
    }

    audio->muted = true;
    audio->play("wrong");
    audio->play("cash");
    EXPECT_EQ(audio->next_player(), 1);
    EXPECT_EQ(source_int(audio->player(1), AL_SOURCE_STATE), AL_INITIAL);
    EXPECT_TRUE(spy.seen.empty()) << "a muted game does not vibrate either";
}

TEST_F(AudioTest, OnlyWrongVibratesAndOnlyWhenVibrateIsOn) {
    struct Case {
        const char* label;
        Json vibrate;  // null: key missing
        bool expect;
    };
    const Case cases[] = {
        {"on", true, true}, {"off", false, false}, {"missing", Json(), true}, {"not a flag", "no", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        state.settings["vibrate"] = c.vibrate;
        if (c.vibrate.is_null()) state.settings.erase("vibrate");
        VibrationSpy spy;
        for (const auto& id : audio->sound_ids()) audio->play(id);
        EXPECT_EQ(spy.seen, c.expect ? std::vector<int>{60} : std::vector<int>{});
    }
    // without a hook the call still counts (the desktop has no vibrator)
    state.settings["vibrate"] = true;
    Vibration::reset_count();
    audio->play("wrong");
    EXPECT_EQ(Vibration::calls(), 1);
    EXPECT_EQ(Vibration::last_ms(), 60);
}

TEST_F(AudioTest, GameEventsPlayTheirSounds) {
    ServeResult right;
    right.correct = true;
    ServeResult wrong;
    Customer walker;
    struct Case {
        const char* label;
        std::function<void()> announce;
        const char* sound;  // nullptr: no sound
    };
    const std::vector<Case> cases = {
        {"correct serve", [&] { events.order_served.announce(right); }, "cash"},
        {"wrong serve", [&] { events.order_served.announce(wrong); }, "wrong"},
        {"walk-out", [&] { events.customer_left.announce(walker); }, "walkout"},
        {"level up", [&] { events.level_up.announce(3); }, "level_up"},
        {"new tier", [&] { events.tier_changed.announce(2); }, "level_up"},
        {"upgrade", [&] { events.upgrade_bought.announce("kompor"); }, "buy"},
        {"branch", [&] { events.branch_bought.announce("cabang"); }, "buy"},
        {"stock by phone", [&] { events.stock_bought.announce("telur"); }, nullptr},
        {"day start", [&] { events.day_started.announce(1); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int before = audio->next_player();
        c.announce();
        if (!c.sound) {
            EXPECT_EQ(audio->next_player(), before);
            continue;
        }
        EXPECT_EQ(audio->next_player(), (before + 1) % Audio::POOL);
        EXPECT_EQ(source_int(audio->player(before), AL_BUFFER), static_cast<ALint>(audio->buffer(c.sound)));
    }

    audio.reset();
    EXPECT_EQ(events.order_served.listener_count(), 0u) << "a destroyed service leaves no listener behind";
    EXPECT_EQ(events.level_up.listener_count(), 0u);
    events.order_served.announce(wrong);  // must not reach the destroyed service
}

// ---- music

TEST_F(AudioTest, NoDisplayNoMusicThreadButEffectsPlay) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_FALSE(audio->music_thread_started());
    audio.reset();

    // an application on the offscreen platform has no display either
    static int argc = 1;
    static char name[] = "test_audio";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    audio = std::make_unique<Audio>(state, events);
    EXPECT_FALSE(audio->music_thread_started());
    QCoreApplication::processEvents();
    EXPECT_EQ(source_int(audio->music_player(), AL_BUFFER), 0);
    EXPECT_EQ(source_int(audio->music_player(), AL_SOURCE_STATE), AL_INITIAL);
    audio->play("tap");
    EXPECT_TRUE(was_started(audio->player(0)));
    audio.reset();
}

TEST_F(AudioTest, MusicWorkerHandsTheLoopToTheMainThread) {
    static int argc = 1;
    static char name[] = "test_audio";
    static char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    AudioProbe::start_music(*audio);
    EXPECT_TRUE(audio->music_thread_started());
    const ALuint music = audio->music_player();
    ASSERT_TRUE(pump_until([&] { return source_int(music, AL_BUFFER) > 0; }, 10000));
    const ALuint buf = static_cast<ALuint>(source_int(music, AL_BUFFER));
    EXPECT_EQ(buffer_int(buf, AL_SIZE), 142222 * 2);
    EXPECT_EQ(buffer_int(buf, AL_FREQUENCY), Audio::MUSIC_RATE);
    EXPECT_EQ(source_int(music, AL_LOOPING), AL_TRUE);
    EXPECT_EQ(source_int(music, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_NEAR(source_gain(music), std::pow(10.0, audio->music_db() / 20.0), 1e-6);

    // muted before the loop arrives: it is set on the player but not started
    audio.reset();
    audio = std::make_unique<Audio>(state, events);
    audio->muted = true;
    AudioProbe::start_music(*audio);
    ASSERT_TRUE(pump_until([&] { return source_int(audio->music_player(), AL_BUFFER) > 0; }, 10000));
    EXPECT_NE(source_int(audio->music_player(), AL_SOURCE_STATE), AL_PLAYING);

    // shut down before the hand-over is delivered: the worker is joined, the queued call dropped
    audio.reset();
    audio = std::make_unique<Audio>(state, events);
    AudioProbe::start_music(*audio);
    audio.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// ---- opened in the background (the game's window)

TEST_F(AudioTest, OpenedInTheBackgroundTheMainThreadTakesTheDeviceOver) {
    static int argc = 1;
    static char name[] = "test_audio";
    static char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    audio.reset();
    state.settings["sfx"] = 0.5;
    VibrationSpy spy;
    ServeResult wrong;
    audio = std::make_unique<Audio>(state, events, Audio::Opening::InBackground);
    // nothing is taken over before the main thread's events run, but the rules hold meanwhile
    EXPECT_FALSE(audio->opened());
    EXPECT_FALSE(audio->has_device());
    audio->play("tap");
    events.order_served.announce(wrong);
    EXPECT_EQ(audio->next_player(), 2) << "the players take turns before the device is there";
    EXPECT_EQ(spy.seen, std::vector<int>{60});
    EXPECT_NEAR(audio->sfx_db(), -6.0206, 1e-3);

    ASSERT_TRUE(pump_until([&] { return audio->opened(); }, 10000));
    ASSERT_TRUE(audio->has_device());
    EXPECT_EQ(audio->sound_ids().size(), LENGTHS.size());
    for (const auto& [id, count] : LENGTHS)
        EXPECT_EQ(buffer_int(audio->buffer(id), AL_SIZE), static_cast<ALint>(count * 2)) << id;
    for (int i = 0; i < Audio::POOL; ++i)
        EXPECT_NEAR(source_gain(audio->player(i)), std::pow(10.0, -6.0206 / 20.0), 1e-4) << "player " << i;
    EXPECT_FALSE(audio->music_thread_started()) << "no display, no music";
    audio->play("cash");
    EXPECT_EQ(source_int(audio->player(2), AL_BUFFER), static_cast<ALint>(audio->buffer("cash")));
    EXPECT_TRUE(was_started(audio->player(2)));

    // shut down before the hand-over: the worker is waited for and what it opened is closed
    audio = std::make_unique<Audio>(state, events, Audio::Opening::InBackground);
    audio.reset();
    EXPECT_EQ(alcGetCurrentContext(), nullptr) << "the worker's context was closed";
    QCoreApplication::processEvents();  // the dropped hand-over reaches nobody
}

// ---- without a sound device

// Runs only as a child of the next test, in a process whose OpenAL finds no device.
TEST(AudioWithoutDevice, ChildRun) {
    if (qEnvironmentVariableIsEmpty("LUMBAROKA_AUDIO_CHILD")) GTEST_SKIP() << "runs inside NoDeviceRunsSilent";
    GameState state;
    EventBus events;
    VibrationSpy spy;
    LogCapture log;
    Audio audio(state, events);
    ASSERT_FALSE(audio.has_device());
    int warnings = 0;
    for (const auto& l : log.lines()) warnings += l.find("No sound device") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(audio.sound_ids().size(), 11u) << "the sounds are still made";
    EXPECT_EQ(audio.player(0), 0u);
    EXPECT_FALSE(audio.music_thread_started());
    for (int k = 0; k < 9; ++k) audio.play("tap");
    EXPECT_EQ(audio.next_player(), 1) << "the players still take turns";
    ServeResult wrong;
    events.order_served.announce(wrong);
    EXPECT_EQ(spy.seen, std::vector<int>{60});
    EXPECT_EQ(audio.next_player(), 2);
    state.settings["sfx"] = 0.01;
    audio.apply_volumes();
    EXPECT_EQ(audio.sfx_db(), -80.0);
    EXPECT_EQ(log.lines().size(), 1u) << "one warning, nothing more";
}

TEST(AudioWithoutDevice, NoDeviceRunsSilent) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ALSOFT_DRIVERS", "lumbaroka_no_such_driver");
    env.insert("LUMBAROKA_AUDIO_CHILD", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QFileInfo("/proc/self/exe").symLinkTarget(), {"--gtest_filter=AudioWithoutDevice.ChildRun"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string out = child.readAll().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out;
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
    EXPECT_EQ(out.find("SKIPPED"), std::string::npos) << out;
}
