/*
 * Checks how WAV bytes become clips, how bad input is refused with a reason, and how clips are
 * loaded by name. MakeWav builds the files in memory from a WavShape whose defaults describe a
 * valid file, so a case states only what it changes. The tests that load by name need a running
 * engine and use a fixture for it.
 */
#include "platform/audio/AudioClip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Console.h"
#include "tests/support/EngineFixture.h"

namespace audio {
namespace {

using ::testing::HasSubstr;

// Writes the low byte first whatever the machine's own order: 1600, or 0x640, becomes 40 06 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Copies exactly four characters, so a shorter tag needs padding, as in "fmt " with its space.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// The defaults make a tenth of a second: 1600 bytes at 2 bytes a sample are 800 samples at 8000
// Hz.
struct WavShape {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    int blockAlign = -1;  // -1: consistent with channels and bits
    std::uint32_t dataBytes = 1600;
    bool fmtFirst = true;
    bool withData = true;
    bool withJunk = false;
};

std::vector<std::uint8_t> MakeWav(const WavShape& shape) {
    std::vector<std::uint8_t> fmt;
    Put16(fmt, shape.format);
    Put16(fmt, shape.channels);
    Put32(fmt, shape.rate);
    // Mono 16-bit gives 1 * 16 / 8 = 2. The division drops fractions, so 12 bits would give 1;
    // that case sets its own value.
    const std::uint16_t align = shape.blockAlign >= 0
                                    ? static_cast<std::uint16_t>(shape.blockAlign)
                                    : static_cast<std::uint16_t>(shape.channels * shape.bits / 8);
    Put32(fmt, shape.rate * align);
    Put16(fmt, align);
    Put16(fmt, shape.bits);
    std::vector<std::uint8_t> body;
    auto addFmt = [&] {
        PutTag(body, "fmt ");
        Put32(body, static_cast<std::uint32_t>(fmt.size()));
        body.insert(body.end(), fmt.begin(), fmt.end());
    };
    auto addData = [&] {
        PutTag(body, "data");
        Put32(body, shape.dataBytes);
        // The samples are all zero, as only their number matters. No padding byte follows, and
        // dataBytes is even in every case here.
        body.resize(body.size() + shape.dataBytes, 0);
    };
    if (shape.withJunk) {
        // An odd-sized chunk the reader must skip, padding byte included.
        PutTag(body, "LIST");
        // The size counts the three content bytes but not the padding byte, although four bytes
        // are written.
        Put32(body, 3);
        for (std::uint8_t byte : {'a', 'b', 'c', '\0'}) {
            body.push_back(byte);
        }
    }
    if (shape.fmtFirst) {
        addFmt();
        if (shape.withData)
            addData();
    } else {
        if (shape.withData)
            addData();
        addFmt();
    }
    std::vector<std::uint8_t> file;
    PutTag(file, "RIFF");
    // The RIFF size covers the "WAVE" tag and the chunks but not the first 8 bytes. The default
    // body is 24 + 1608 = 1632 bytes, so 1636 is written.
    Put32(file, static_cast<std::uint32_t>(body.size() + 4));
    PutTag(file, "WAVE");
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

TEST(AudioClipWav, ReadsFormatAndLengthFromTheFile) {
    struct Case {
        WavShape shape;
        int channels;
        int frequency;
        std::int64_t samples;
        float length;
    };
    // Samples are counted per channel: 176400 bytes of 16-bit stereo at 4 bytes a frame are 44100
    // samples, or one second. The float case has 64000 / 4 = 16000 samples, or two seconds at 8000
    // Hz.
    const Case cases[] = {
        {{}, 1, 8000, 800, 0.1f},
        {{.channels = 2, .rate = 44100, .dataBytes = 44100 * 4}, 2, 44100, 44100, 1.0f},
        {{.bits = 8, .dataBytes = 4000, .withJunk = true}, 1, 8000, 4000, 0.5f},
        {{.format = 3, .bits = 32, .dataBytes = 8000 * 4 * 2}, 1, 8000, 16000, 2.0f},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::FromWav("tone", MakeWav(c.shape), error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_EQ(clip->samples(), c.samples);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        // Holds only if the clip keeps the data chunk's content alone, without headers or the
        // skipped chunk.
        EXPECT_EQ(clip->data().size(), c.shape.dataBytes);
    }
}

TEST(AudioClipWav, BadFilesAreRefusedWithAReason) {
    auto truncated = MakeWav({});
    // The data chunk still declares 1600 bytes, but only 1590 are left.
    truncated.resize(truncated.size() - 10);
    auto notWave = MakeWav({});
    // Byte 8 begins the form tag, after "RIFF" and the 4-byte size, so the tag now reads "AAVE".
    notWave[8] = 'A';
    const std::vector<std::uint8_t> tiny{'R', 'I', 'F', 'F'};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Each reason is matched as a part of the message, so the wording around it may change. Where
    // several fields are wrong, the expected reason also fixes which check speaks first: the 4-bit
    // case has a block size of 0 but must be refused for its format.
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"too short", tiny, "not a RIFF/WAVE file"},
        {"other form", notWave, "not a RIFF/WAVE file"},
        {"truncated data", truncated, "runs past the end"},
        {"compressed", MakeWav({.format = 2, .bits = 4}), "unsupported sample format 2"},
        {"12-bit", MakeWav({.bits = 12, .blockAlign = 2}), "unsupported sample format 1 with 12"},
        {"no channels", MakeWav({.channels = 0, .blockAlign = 2}), "inconsistent format"},
        {"bad block", MakeWav({.blockAlign = 3}), "inconsistent format"},
        {"zero rate", MakeWav({.rate = 0}), "inconsistent format"},
        {"data first", MakeWav({.fmtFirst = false}), "data chunk before the format chunk"},
        {"no data", MakeWav({.withData = false}), "no data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AudioClip::FromWav("bad", c.bytes, error), nullptr) << c.name;
        EXPECT_THAT(error, HasSubstr(c.reason)) << c.name;
    }
}

TEST(AudioClipWav, FileErrorsNameTheFile) {
    std::string error;
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/boom.wav", error), nullptr);
    EXPECT_THAT(error, HasSubstr("/nonexistent/boom.wav"));
}

class AudioClipAssets : public testing_support::EngineFixture {};

TEST_F(AudioClipAssets, EverySlotClipLoadsAndIsCachedPerEngine) {
    const char* names[] = {"flag", "boostLoop", "hit1", "engineLoop", "pickupCoin"};
    for (const char* name : names) {
        auto clip = AudioClip::Load(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.01f);
        // Compares pointers, so the second load must return the same clip and not an equal copy.
        EXPECT_EQ(AudioClip::Load(name), clip);
    }
}

TEST_F(AudioClipAssets, MissingOrBrokenClipIsALoggedError) {
    std::vector<std::string> errors;
    // Keeps the expected error off the test's output; the listener still receives it.
    engine::Console::SetEcho(false);
    int id = engine::Console::AddListener([&](engine::ConsoleLevel level, std::string_view text) {
        if (level == engine::ConsoleLevel::Error)
            errors.emplace_back(text);
    });
    EXPECT_EQ(AudioClip::Load("noSuchClip"), nullptr);
    // The listener refers to the local list, so it must be removed before the test returns.
    engine::Console::RemoveListener(id);
    engine::Console::SetEcho(true);
    // Stops the test if the count is wrong, since the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("noSuchClip"));
}

}  // namespace
}  // namespace audio
