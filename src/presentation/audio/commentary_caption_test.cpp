#include "presentation/audio/commentary_caption.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/rect_transform.h"
#include "foundation/bus/utils.h"
#include "presentation/audio/audio_test_fixture.h"
#include "presentation/audio/in_game_audio_controller.h"

namespace Presentation::Audio {
namespace {

using Line = GameConsts::InGameCommentarySoundsEnum;
constexpr float kStep = 1.0f / 60.0f;

// The caption as the match's UI layout has it, beside the match's audio with the game's playlist.
class Caption : public audio_test::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        RegisterCommentaryCaption();
        std::ifstream in("content/data/UI Prefabs/InGameUI.json");
        std::stringstream text;
        text << in.rdbuf();
        const engine::json::Value ui = engine::json::Parse(text.str());
        const engine::json::Value* node = nullptr;
        for (const engine::json::Value& child : ui["children"].Items()) {
            if (const std::string* name = child["name"].TryString(); name && *name == "CommentaryCaption") {
                node = &child;
            }
        }
        ASSERT_NE(node, nullptr) << "the match's UI has the caption";
        auto layout = engine::ui::LayoutAsset::FromValue(*node);
        ASSERT_TRUE(layout.has_value());
        engine::GameObject* root = layout->Instantiate();
        ASSERT_NE(root, nullptr);
        caption = root->GetComponent<CommentaryCaption>();
        ASSERT_NE(caption, nullptr);
        audio.Initialize();
        ASSERT_NE(audio.audioPlayList, nullptr);
        EventManager::Instance().Update();
    }
    void TearDown() override {
        audio.Release();
        AudioTest::TearDown();
    }
    // Seconds of frames at 60 a second.
    void Run(float seconds) { app->RunFrames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    // The plate's size in the layout's units.
    engine::Vector2 PlateSize() const {
        return caption->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<engine::ui::RectTransform>()
            ->sizeDelta();
    }

    InGameAudioController audio;
    CommentaryCaption* caption = nullptr;
};

TEST_F(Caption, ALineWithoutItsClipIsShownForItsReadingTimeAndThenHidden) {
    EXPECT_FALSE(caption->Showing()) << "nothing said, nothing shown";
    // The wide's lines lose their clips: the line is only shown.
    auto& wide = audio.audioPlayList->commentaryClips[static_cast<size_t>(Line::Wide)].clips;
    ASSERT_FALSE(wide.empty());
    for (CommentaryLine& l : wide) {
        l.clip = nullptr;
    }
    const std::string text =
        wide[static_cast<size_t>(audio.commentaryIndexMap[static_cast<size_t>(Line::Wide)])].text;
    audio.Say(Line::Wide);
    ASSERT_TRUE(caption->Showing());
    EXPECT_EQ(caption->Shown(), text);
    const float reading = ReadingSeconds(text);
    EXPECT_GE(reading, 2.0f);
    Run(reading - 0.1f);
    EXPECT_TRUE(caption->Showing()) << "still up " << reading - 0.1f << " s on";
    Run(0.2f);
    EXPECT_FALSE(caption->Showing()) << "gone after its " << reading << " s";
}

TEST_F(Caption, ASpokenLineIsShownForItsClipANewLineReplacesItAndACutLineGoes) {
    std::string said;
    float seconds = 0;
    auto heard = EventManager::Instance().Subscribe<GameEvents::AudioEvents::CommentaryLineEvent>(
        [&](GameEvents::AudioEvents::CommentaryLineEvent& e) {
            said = e.text;
            seconds = e.seconds;
        });
    audio.Say(Line::Bowled);
    ASSERT_TRUE(caption->Showing());
    const auto& bowled = audio.audioPlayList->commentaryClips[static_cast<size_t>(Line::Bowled)].clips;
    float clip = 0;
    for (const CommentaryLine& l : bowled) {
        if (l.text == said && l.clip) {
            clip = l.clip->length();
        }
    }
    ASSERT_GT(clip, 0.0f) << "the line was spoken";
    EXPECT_FLOAT_EQ(seconds, clip) << "up for as long as it is said";
    Run(clip / 2);
    // A new line cuts the voice and takes the plate, for its own length.
    audio.Say(Line::Hattrik);
    ASSERT_TRUE(caption->Showing());
    EXPECT_EQ(caption->Shown(), said);
    Run(seconds - 0.1f);
    EXPECT_TRUE(caption->Showing()) << "the new line's time is its own";
    // The bowler runs in: the line is cut, and its caption with it.
    audio.StopCommentoryAudio();
    EXPECT_FALSE(caption->Showing());
}

TEST_F(Caption, ALongLineIsBrokenInTwoAndItsPlateStaysInItsWidth) {
    const std::string line = "Good afternoon, and welcome. The players are ready, and so is this crowd.";
    caption->Show(line, 3.0f);
    const std::string shown = caption->Shown();
    ASSERT_NE(shown.find('\n'), std::string::npos) << "broken into two lines";
    std::string joined = shown;
    joined[shown.find('\n')] = ' ';
    EXPECT_EQ(joined, line) << "no word lost";
    const engine::Vector2 two = PlateSize();
    EXPECT_LE(two.x, caption->maxWidth);
    caption->Show("Howzat!", 3.0f);
    EXPECT_EQ(caption->Shown(), "Howzat!");
    EXPECT_LT(PlateSize().x, two.x / 3) << "the plate is fitted to its line";
    EXPECT_LT(PlateSize().y, two.y) << "one line is one line high";
}

}  // namespace
}  // namespace Presentation::Audio
