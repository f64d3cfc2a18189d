/*
 * Turns a playlist's JSON document into clips held in memory, in two stages. The plain channel
 * lists are read first, entry by entry, and then the commentary, whose lines sit in a second JSON
 * file and whose sound is looked up through one small asset per line. Malformed JSON structure
 * fails the whole playlist with a null and a reason, while a sound that can't be loaded only costs
 * its own slot or line. Both stages load sound through the same clip reader, which drops the
 * file's bytes until the clip is first decoded.
 */
#include "presentation/audio/play_list.h"

#include <cmath>

#include "engine/content/content_file.h"
#include "engine/log/debug.h"
#include "foundation/content/content_json.h"

namespace Presentation::Audio {

namespace {

// Names the clip after the file's stem and passes the extension without its dot as the format:
// "Audio/Effects/BatHit.wav" gives a clip "BatHit" of format "wav". Null with the reason in
// `error` when the file can't be read or decoded as a clip.
std::shared_ptr<engine::AudioClip> ReadClip(const std::filesystem::path& root, const std::string& path,
                                            std::string& error) {
    std::string bytes;
    if (!engine::content::ReadContentFile(root, path, bytes, error)) {
        error = "cannot read " + path + ": " + error;
        return nullptr;
    }
    const std::filesystem::path p(path);
    std::string ext = p.extension().string();
    if (!ext.empty()) {
        ext.erase(0, 1);
    }
    auto clip = engine::AudioClip::LoadFromMemory(p.stem().string(),
                                                  std::vector<uint8_t>(bytes.begin(), bytes.end()), ext);
    if (!clip) {
        error = path + " is not a clip";
        return nullptr;
    }
    // The commentary alone is megabytes of sound, most of it never spoken in a match (and none
    // without a device): the file is read again when a line is first played.
    clip->ReleaseBytesUntilDecoded([root, path] {
        // This runs long after ReadClip has returned, which is why root and path are captured by
        // value. There is no caller left to take an error here, so a failed read is only logged.
        std::string again;
        std::string why;
        if (!engine::content::ReadContentFile(root, path, again, why)) {
            engine::Debug::LogWarning("Audio playlist: cannot read " + path + " again: " + why);
        }
        return std::vector<uint8_t>(again.begin(), again.end());
    });
    return clip;
}

// Returning false from the callback reports a malformed list, which fails the playlist; returning
// true goes on to the next entry.
bool ReadList(const engine::json::Value& doc, const char* key, const std::filesystem::path& root,
              std::vector<std::shared_ptr<engine::AudioClip>>& out, std::string& error) {
    return ContentJson::ReadEach(doc, key, error, std::string(key) + " is not a list",
                                 [&](const engine::json::Value& item, std::size_t) {
                                     const std::string* path = item.TryString();
                                     if (path == nullptr) {
                                         error = std::string(key) + " holds a non-text entry";
                                         return false;
                                     }
                                     // The clip's reason goes into its own string, so a bad clip
                                     // doesn't leave text in `error` while the list still counts
                                     // as read.
                                     std::string why;
                                     // Pushed before it is tested: a null has to take up its
                                     // place, or each later clip would slide down one index and
                                     // answer to the wrong sound.
                                     out.push_back(ReadClip(root, *path, why));
                                     if (!out.back()) {
                                         engine::Debug::LogError("Audio playlist: " + why);
                                     }
                                     return true;
                                 });
}

}  // namespace

std::shared_ptr<engine::AudioClip> ReadSpokenClip(const std::filesystem::path& root,
                                                  const std::string& assetPath, std::string& error) {
    std::string text;
    if (!engine::content::ReadContentFile(root, assetPath, text, error)) {
        return nullptr;
    }
    auto doc = engine::json::TryParse(text, &error);
    if (!doc || !doc->IsObject()) {
        error = assetPath + " is not a clip asset " + error;
        return nullptr;
    }
    const std::string* file = (*doc)["file"].TryString();
    const std::optional<double> length = (*doc)["length"].TryDouble();
    // The finite test matters for the comparison further down: a NaN length would make that
    // difference NaN, which is never greater than 0.01, and the clip would be accepted.
    if (file == nullptr || !length || !std::isfinite(*length) || *length <= 0.0) {
        error = assetPath + " lacks its file or length";
        return nullptr;
    }
    // The asset names its file relative to its own folder: "Audio/Commentary/Spoken/Bowled_1.json"
    // holding "Bowled_1.wav" leads to "Audio/Commentary/Spoken/Bowled_1.wav". The generic form
    // keeps forward slashes on every platform.
    const std::string folder = std::filesystem::path(assetPath).parent_path().generic_string();
    auto clip = ReadClip(root, folder + "/" + *file, error);
    if (!clip) {
        return nullptr;
    }
    // A clip that is not what its asset says was made by another build or cut short.
    if (std::abs(clip->length() - *length) > 0.01) {
        // The tolerance is a hundredth of a second either way: a recorded 1.500 accepts a clip of
        // 1.505 and refuses one of 1.520.
        error = assetPath + " records " + std::to_string(*length) + " s but its clip lasts " +
                std::to_string(clip->length()) + " s";
        return nullptr;
    }
    return clip;
}

std::shared_ptr<PlayList> ReadPlayList(const engine::json::Value& doc, const std::filesystem::path& root,
                                       std::string& error) {
    if (!doc.IsObject()) {
        error = "a playlist is a JSON object";
        return nullptr;
    }
    auto list = std::make_shared<PlayList>();
    // The first list that fails stops the chain, so `error` keeps that list's reason.
    if (!ReadList(doc, "commonClips", root, list->commonClips, error) ||
        !ReadList(doc, "bgClips", root, list->bgClips, error) ||
        !ReadList(doc, "sfxClips", root, list->sfxClips, error) ||
        !ReadList(doc, "crowdNoiseClips", root, list->crowdNoiseClips, error)) {
        return nullptr;
    }
    const engine::json::Value* commentary = doc.Find("commentary");
    if (commentary == nullptr) {
        // Without commentary the playlist is still valid, but commentaryClips stays empty, so its
        // size must be checked before indexing it by value.
        return list;
    }
    const std::string* linesPath = commentary->TryString();
    if (linesPath == nullptr) {
        error = "commentary names the lines' asset";
        return nullptr;
    }
    std::string text;
    // The playlist names the lines' asset without its extension, which is added here.
    if (!engine::content::ReadContentFile(root, *linesPath + ".json", text, error)) {
        error = "cannot read the commentary lines " + *linesPath + ": " + error;
        return nullptr;
    }
    auto lines = engine::json::TryParse(text, &error);
    if (!lines || !lines->IsObject()) {
        error = *linesPath + " is not a JSON object " + error;
        return nullptr;
    }
    using Value = GameConsts::InGameCommentarySoundsEnum;
    // Every value gets its element before any line is read, so a value absent from the lines file
    // is an element with no clips rather than a gap, and the value can be used directly as the
    // index.
    list->commentaryClips.resize(GameConsts::InGameCommentarySoundsEnumCount);
    for (int i = 0; i < GameConsts::InGameCommentarySoundsEnumCount; ++i) {
        list->commentaryClips[static_cast<size_t>(i)].ElementName = static_cast<Value>(i);
    }
    int unvoiced = 0;
    for (const std::string& key : lines->Keys()) {
        const std::optional<Value> value = GameConsts::InGameCommentarySoundsEnumFromName(key);
        const engine::json::Value& alternatives = (*lines)[key];
        // An unknown name fails the whole playlist instead of being skipped, so a misspelt key
        // shows up at load.
        if (!value || !alternatives.IsArray()) {
            error = *linesPath + ": \"" + key + "\" is not a commentary value with a list of lines";
            return nullptr;
        }
        AudioCommentarySounds& element = list->commentaryClips[static_cast<size_t>(*value)];
        for (size_t n = 0; n < alternatives.Count(); ++n) {
            const std::string* line = alternatives[n].TryString();
            if (line == nullptr) {
                error = *linesPath + ": a line of \"" + key + "\" is not text";
                return nullptr;
            }
            std::string why;
            // Spoken files count from one while the array counts from zero: the first alternative
            // of "Bowled" is Bowled_1.json. Reordering the lines in the JSON therefore pairs texts
            // with other lines' sound unless the clips are made again.
            auto clip = ReadSpokenClip(
                root, std::string(kSpokenFolder) + "/" + key + "_" + std::to_string(n + 1) + ".json", why);
            if (!clip) {
                ++unvoiced;
                engine::Debug::Log("Audio playlist: commentary \"" + *line + "\" is text only: " + why);
            }
            // Added with or without a clip, keeping the alternatives in the file's order. The text
            // is copied because `line` points into the parsed document, which ends with this
            // function.
            element.clips.push_back({*line, std::move(clip)});
        }
    }
    if (unvoiced > 0) {
        engine::Debug::LogWarning(
            "Audio playlist: " + std::to_string(unvoiced) +
            " commentary lines have no spoken clip (the build speaks them with espeak-ng)");
    }
    return list;
}

}  // namespace Presentation::Audio
