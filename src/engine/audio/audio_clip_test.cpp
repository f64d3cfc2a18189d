/*
 * Builds small WAV and Ogg files byte by byte in memory and checks what the header readers and
 * AudioClip make of them. The put helpers append to a byte vector, and Wav and Ogg combine them
 * into whole files whose lengths follow from their arguments, so the tests compare against plain
 * arithmetic. Other tests damage those files at known offsets, so the layout the builders write
 * must stay in step with the indexes used there.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/log/debug.h"

namespace engine {
namespace {

// Low byte first, as RIFF and Ogg store their integers: 0x1234 is written as 34 12.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(tag[i]));
    }
}

// A WAV file with `frames` frames; an odd-sized LIST chunk before the data checks padding.
std::vector<uint8_t> Wav(int format, int channels, int rate, int bits, int frames, bool listChunk = false) {
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size stays 0, so a reader passes these tests only if it takes its figures from the
    // chunks.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    // The six fields that follow fill exactly 16 bytes. The fmt body therefore spans offsets 20 to
    // 35, and without a LIST chunk the data bytes begin at 44.
    Put32(b, 16);
    Put16(b, static_cast<uint16_t>(format));
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(b, static_cast<uint16_t>(channels * bits / 8));
    Put16(b, static_cast<uint16_t>(bits));
    if (listChunk) {
        PutTag(b, "LIST");
        // The size counts three bytes though four are written, because a RIFF chunk is padded to
        // an even length and the pad is not counted. A reader that skipped only three would miss
        // the data tag.
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    PutTag(b, "data");
    uint32_t size = static_cast<uint32_t>(frames * channels * bits / 8);
    Put32(b, size);
    for (uint32_t i = 0; i < size; ++i) {
        // A changing byte pattern keeps the samples from all being equal, so comparing decoded
        // audio means something.
        b.push_back(static_cast<uint8_t>(i * 7));
    }
    return b;
}

// One Ogg page around a payload.
void OggPage(std::vector<uint8_t>& b, int64_t granule, uint32_t serial, const std::vector<uint8_t>& payload) {
    PutTag(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    for (int i = 0; i < 8; ++i) {
        b.push_back(static_cast<uint8_t>(static_cast<uint64_t>(granule) >> (8 * i)));
    }
    Put32(b, serial);
    // Page sequence number and checksum are both 0, so a reader that verified them would refuse
    // these pages.
    Put32(b, 0);
    Put32(b, 0);
    size_t left = payload.size();
    std::vector<uint8_t> lacing;
    // A payload's size is the sum of its lacing bytes, and one under 255 ends the packet: 300
    // becomes 255, 45 and exactly 255 becomes 255, 0. The count must fit one byte, which limits a
    // payload to 65024 bytes.
    while (left >= 255) {
        lacing.push_back(255);
        left -= 255;
    }
    lacing.push_back(static_cast<uint8_t>(left));
    b.push_back(static_cast<uint8_t>(lacing.size()));
    b.insert(b.end(), lacing.begin(), lacing.end());
    b.insert(b.end(), payload.begin(), payload.end());
}

std::vector<uint8_t> Ogg(int channels, int rate, int64_t lastGranule) {
    // The channel count sits at offset 11 and the rate at 12 to 15. The rest of the 30-byte
    // identification header stays zero, enough for reading sizes but not for decoding.
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, static_cast<uint8_t>(channels)};
    Put32(id, static_cast<uint32_t>(rate));
    id.resize(30, 0);
    std::vector<uint8_t> b;
    OggPage(b, 0, 77, id);
    OggPage(b, 0, 77, std::vector<uint8_t>(300, 3));
    OggPage(b, 999999, 12, std::vector<uint8_t>(10, 1));  // another stream's page is ignored
    // The halfway position makes a reader that stops at an earlier page of stream 77 report too
    // short a length.
    OggPage(b, lastGranule / 2, 77, std::vector<uint8_t>(40, 2));
    OggPage(b, lastGranule, 77, std::vector<uint8_t>(40, 2));
    return b;
}

TEST(AudioClipHeader, WavLengthsFromTheirHeaders) {
    struct Case {
        int format, channels, rate, bits, frames;
        bool list;
    } cases[] = {
        {1, 1, 8000, 16, 8000, false},    // 1 s mono 16-bit
        {1, 2, 44100, 24, 22050, true},   // 0.5 s stereo 24-bit, padded chunk first
        {3, 2, 48000, 32, 12000, false},  // float
        {1, 1, 11025, 8, 11025, false},
    };
    for (const Case& c : cases) {
        auto bytes = Wav(c.format, c.channels, c.rate, c.bits, c.frames, c.list);
        auto info = ReadWavInfo(bytes);
        ASSERT_TRUE(info) << c.bits;
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_EQ(info->frequency, c.rate);
        EXPECT_EQ(info->samples, c.frames);
        auto clip = AudioClip::LoadFromMemory("x", bytes, "wav");
        ASSERT_TRUE(clip);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.rate);
        // Decoded samples are interleaved, so 22050 stereo frames give 44100 floats.
        EXPECT_EQ(clip->DecodedSamples().size(), static_cast<size_t>(c.frames * c.channels));
    }
}

TEST(AudioClipHeader, MalformedWavIsRefusedWithAReason) {
    auto good = Wav(1, 1, 8000, 16, 100);
    std::vector<std::pair<std::vector<uint8_t>, std::string>> bad;
    // The three cuts end inside the WAVE tag, inside the fmt body, and just after fmt where the
    // data tag would begin.
    bad.push_back({std::vector<uint8_t>(good.begin(), good.begin() + 10), "not a RIFF"});
    bad.push_back({std::vector<uint8_t>(good.begin(), good.begin() + 30), "short fmt"});
    bad.push_back({std::vector<uint8_t>(good.begin(), good.begin() + 36), "no data"});
    bad.push_back({Wav(1, 0, 8000, 16, 10), "channel"});
    bad.push_back({Wav(1, 1, 0, 16, 10), "sample rate"});
    bad.push_back({Wav(1, 1, 8000, 12, 10), "sample size"});
    bad.push_back({Wav(2, 1, 8000, 16, 10), "format"});
    auto huge = good;
    // Offsets 16 to 19 hold the fmt chunk's size, which must be checked against the bytes present
    // before it is used to advance.
    huge[16] = 0xff;  // fmt chunk claims 4 GB
    huge[17] = 0xff;
    huge[18] = 0xff;
    huge[19] = 0xff;
    bad.push_back({huge, ""});
    for (const auto& [bytes, why] : bad) {
        std::string error;
        EXPECT_FALSE(ReadWavInfo(bytes, &error)) << why;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
    // A data chunk cut short by a crashed recorder plays what is there.
    auto cut = std::vector<uint8_t>(good.begin(), good.end() - 100);
    auto info = ReadWavInfo(cut);
    ASSERT_TRUE(info);
    // The full file has 200 data bytes; the 100 left, at 2 bytes a frame, make 50 frames.
    EXPECT_EQ(info->samples, 50);
}

TEST(AudioClipHeader, OggVorbisLengthIsTheLastGranuleOfItsStream) {
    auto bytes = Ogg(2, 44100, 88200);
    auto info = ReadOggVorbisInfo(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->frequency, 44100);
    EXPECT_EQ(info->samples, 88200);
    // The upper-case extension checks that its case is ignored.
    auto clip = AudioClip::LoadFromMemory("anthem", bytes, "OGG");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);

    std::string error;
    // The last page's lacing still promises 40 bytes of payload, but only 35 remain.
    EXPECT_FALSE(ReadOggVorbisInfo(std::vector<uint8_t>(bytes.begin(), bytes.end() - 5), &error));
    EXPECT_NE(error.find("truncated"), std::string::npos);
    auto notVorbis = bytes;
    // The first page has a 27-byte header and one lacing byte, so its payload starts at 28 with
    // the packet type and the codec name follows at 29.
    notVorbis[28 + 1] = 'X';  // "vorbis" -> "Xorbis"
    EXPECT_FALSE(ReadOggVorbisInfo(notVorbis, &error));
    EXPECT_FALSE(ReadOggVorbisInfo(Ogg(0, 44100, 10), &error));
    EXPECT_FALSE(ReadOggVorbisInfo(std::vector<uint8_t>{'R', 'I', 'F', 'F'}, &error));
}

TEST(AudioClipJson, DescriptionsGiveLengthsAndStayInTheirFolder) {
    CapturingLogSink log;
    auto json = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    auto a = AudioClip::LoadFromMemory("f", json(R"({"name":"anthem1","length":62.5})"), "json");
    ASSERT_TRUE(a);
    // The name inside the description wins over the one passed in.
    EXPECT_EQ(a->name(), "anthem1");
    EXPECT_NEAR(a->length(), 62.5f, 1e-4f);
    EXPECT_TRUE(a->DecodedSamples().empty());
    auto b =
        AudioClip::LoadFromMemory("bat", json(R"({"samples":22050,"frequency":44100,"channels":2})"), "json");
    ASSERT_TRUE(b);
    // Samples are counted per channel, so 22050 at 44100 is half a second whatever the channel
    // count.
    EXPECT_FLOAT_EQ(b->length(), 0.5f);
    EXPECT_EQ(b->channels(), 2);

    // In order: no length or audio, a negative length, a length that is text, a root that is not
    // an object, broken JSON, a zero frequency, and two paths that leave the folder, one relative
    // and one absolute.
    for (const char* bad :
         {R"({"name":"x"})", R"({"length":-1})", R"({"length":"long"})", R"([1,2])", "{nope",
          R"({"length":1,"frequency":0})", R"({"file":"../secret.wav"})", R"({"file":"/etc/passwd"})"}) {
        EXPECT_FALSE(AudioClip::LoadFromMemory("x", json(bad), "json")) << bad;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "clip file outside its folder"));
    EXPECT_FALSE(AudioClip::LoadFromMemory("x", json("{}"), "mp3"));

    // "file" loads the audio beside the description, under the description's name.
    auto dir = std::filesystem::temp_directory_path() / ("clip_json_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sfx");
    auto wav = Wav(1, 1, 8000, 16, 4000);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // LoadFromFile reads it.
    std::ofstream(dir / "sfx" / "bat.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    std::ofstream(dir / "bat.json") << R"({"name":"batHit","file":"sfx/bat.wav"})";
    auto c = AudioClip::LoadFromFile((dir / "bat.json").string());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name(), "batHit");
    EXPECT_FLOAT_EQ(c->length(), 0.5f);
    EXPECT_EQ(c->encoding(), AudioClip::Encoding::Wav);
    std::filesystem::remove_all(dir);
}

// A clip that let go of its bytes decodes what it reads again, the very samples it would have
// held; nothing read, or another sound's file, decodes to no samples with a warning.
TEST(AudioClipData, BytesLetGoAreReadAgainWhenTheSamplesAreFirstWanted) {
    const auto wav = Wav(1, 2, 8000, 16, 400);
    // This must be a copy: the clip is a temporary, and a reference to its samples would dangle
    // after this statement.
    const std::vector<float> held = AudioClip::LoadFromMemory("held", wav, "wav")->DecodedSamples();
    ASSERT_EQ(held.size(), 800u);
    struct Case {
        const char* name;
        std::vector<uint8_t> reread;
        bool decodes;
    };
    // The last case is a valid WAV, but its 300 frames disagree with the 400 the clip took from
    // its first header, so the reread must be rejected.
    for (const Case& c : {Case{"same file", wav, true}, Case{"nothing", {}, false},
                          Case{"another sound", Wav(1, 2, 8000, 16, 300), false}}) {
        SCOPED_TRACE(c.name);
        // A new sink for each case keeps one case's warning from satisfying the next.
        CapturingLogSink log;
        auto clip = AudioClip::LoadFromMemory("released", wav, "wav");
        ASSERT_TRUE(clip);
        int reads = 0;
        clip->ReleaseBytesUntilDecoded([&] {
            ++reads;
            return c.reread;
        });
        EXPECT_EQ(reads, 0) << "nothing read before the samples are wanted";
        // 400 frames at 8000 come from the header figures kept in the clip, with no reread needed.
        EXPECT_FLOAT_EQ(clip->length(), 0.05f);
        EXPECT_EQ(clip->DecodedSamples(), c.decodes ? held : std::vector<float>{});
        // The second request must use the remembered result, even when the first one failed.
        clip->DecodedSamples();
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "could not decode"), !c.decodes);
    }
}

TEST(AudioClipData, CreateAndSetDataChecksRanges) {
    CapturingLogSink log;
    auto clip = AudioClip::Create("tone", 100, 2, 1000);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    std::vector<float> four(4, 0.5f);
    // Four floats are two stereo frames, so they fill frames 98 and 99 and end exactly at the
    // clip's end.
    EXPECT_TRUE(clip->SetData(four, 98));
    // Index 199 is the right channel of frame 99, the very last value.
    EXPECT_FLOAT_EQ(clip->DecodedSamples()[199], 0.5f);
    EXPECT_EQ(clip->version(), 1u);
    // Two frames from 99 would end at 101, past the 100 the clip holds.
    EXPECT_FALSE(clip->SetData(four, 99));
    // Three floats do not make whole stereo frames.
    EXPECT_FALSE(clip->SetData(std::vector<float>(3), 0));
    EXPECT_FALSE(clip->SetData(four, -1));
    EXPECT_FALSE(AudioClip::Create("bad", 10, 0, 1000));
}

}  // namespace
}  // namespace engine
