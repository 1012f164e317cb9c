/*
 * Reads the settings from an INI file line by line, writes them back through Boost's property
 * tree, and pushes them to the audio engine and the screen layout. ForEachField supplies the pairs
 * of key and field in both directions, so reading and writing use the same names. Reading only
 * fills the fields and corrects two of them; volumes and window mode take effect in ApplySettings.
 * The volume and window mode setters store and apply a value at once but do not write the file.
 */
#include "app/ZUISettings.h"

#include "app/AudioEngineEx.h"
#include "app/KivoFileIO.h"
#include "app/ScreenLayout.h"
#include "core/session/saves/SaveFile.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/WindowView.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/TextConversions.h"
#include "online/LobbyGateways.h"

#include <algorithm>
#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>
#include <type_traits>

ZUISettings GlobalSettings;

namespace {

// An INI value ends at its line: a typed name with a line break in it would otherwise turn
// the rest of the name into a line the reader refuses, and every setting would be lost on the
// next launch.
std::string OnOneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

void LogUnreadable(const std::string& problem) {
    Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                              std::string(ZUISettings::FileName) + " cannot be read (" + problem +
                                  "), the settings stay as they were until they are saved");
}

void LogRefusedLine(uint32_t number, const std::string& problem) {
    Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                              std::string(ZUISettings::FileName) + " line " +
                                  Zavediduver::ToString(number) + " refused (" + problem +
                                  "), its setting keeps its value");
}

std::string_view Trimmed(std::string_view text) {
    // The carriage return counts as blank, so lines ending in CR LF read the same as lines ending
    // in LF.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Stores the value in the field, or leaves the field and says why it could not.
template <typename Field> const char* ParseSettingValue(std::string_view value, Field& field) {
    // Text cannot be refused: it is stored as it stands, quotes included, and an empty value gives
    // an empty string.
    if constexpr (std::is_same_v<Field, std::string>) {
        field = std::string(value);
        return nullptr;
    } else if constexpr (std::is_same_v<Field, bool>) {
        // The comparison is case-sensitive, so "True" is refused and the field keeps its value.
        if (value == "true" || value == "1") {
            field = true;
        } else if (value == "false" || value == "0") {
            field = false;
        } else {
            return "not true or false";
        }
        return nullptr;
    } else {
        // Decimal only, within the field's range: a negative number is no unsigned value.
        if (!Zavediduver::ParseWhole(value, field)) {
            return std::is_signed_v<Field> ? "not a whole number within 32 bits"
                                           : "not a whole number from 0 to 4294967295";
        }
        return nullptr;
    }
}

// The layout follows the window's frame size in pixels, whole.
void LayOutFromFrameSize() {
    Scena::Director& director = Scena::Director::getInstance();
    // Without a window view the Director's own frame size is used.
    const Scena::Size frame = director.getOpenGLView() != nullptr
                                  ? director.getOpenGLView()->getFrameSize()
                                  : director.getFrameSize();
    ScreenLayout::Current().SetResolution(static_cast<int>(frame.width),
                                          static_cast<int>(frame.height));
}

} // namespace

void ZUISettings::ReadSettings() {
    // A missing file leaves the fields as they are and logs nothing.
    if (!KivoFileIO::FileExists(FileName)) {
        return;
    }
    std::unique_ptr<std::istream> in = KivoFileIO::GetFileRead(FileName);
    ReadSettings(*in);
}

void ZUISettings::ReadSettings(std::istream& in) {
    // One byte more than the limit is asked for, so a file of exactly MaxFileSize bytes is
    // accepted and a larger one is recognised without being read whole.
    const Zavediduver::Buffer bytes = Zaro::SaveFile::ReadUpTo(in, MaxFileSize + 1);
    if (bytes.size() > MaxFileSize) {
        LogUnreadable("it is larger than " + Zavediduver::ToString(MaxFileSize) + " bytes");
        return;
    }
    // The view points into bytes, which must stay alive and unchanged until parsing ends.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Editors on some systems begin a UTF-8 file with a byte-order mark.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    // Key by key: a line that cannot be taken is refused on its own, and every other key is
    // still read, so one bad line never costs the player the rest of the settings.
    std::map<std::string, uint32_t, std::less<>> seen;
    bool inSection = false;
    uint32_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // The last line may lack a newline. Then end is npos, and npos + 1 would wrap to 0, remove
        // nothing and repeat that line for ever, so the whole rest is removed instead.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank lines and comments are counted too, so the number in the log matches the one an
        // editor shows.
        ++number;
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // An unclosed header is logged but still begins a section. Nothing sets inSection back
            // to false, so the settings have to stand before the first section.
            if (line.back() != ']') {
                LogRefusedLine(number, "a section name never closed");
            }
            // The settings are root keys; a section's keys are another program's.
            inSection = true;
            continue;
        }
        // Only the first '=' splits the line, so KEY=a=b gives the value a=b.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            LogRefusedLine(number, "not KEY=value");
            continue;
        }
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        if (key.empty()) {
            LogRefusedLine(number, "a value without a key");
            continue;
        }
        // Tested after the checks of form, so a malformed line inside a section is still logged
        // although the section's keys are not used.
        if (inSection) {
            continue;
        }
        // A key that matches no field is passed over without a log entry.
        ForEachField(*this, [&](const char* name, auto& field) {
            if (key != name) {
                return;
            }
            const auto [earlier, first] = seen.emplace(std::string(key), number);
            if (!first) {
                LogRefusedLine(number, std::string(name) + " given before, on line " +
                                           Zavediduver::ToString(earlier->second));
            } else if (const char* problem = ParseSettingValue(value, field)) {
                LogRefusedLine(number, std::string(name) + ": " + problem);
            }
        });
    }
    // With 4 entries in the list, index 3 is kept and 4 becomes 0. The subtraction relies on the
    // list having at least one entry.
    if (gatewayIndex > Zaro::g_lobbyIPs.size() - 1) {
        gatewayIndex = 0;
    }
    // Too large a value is replaced by the default, not by the maximum. One below
    // MinNetworkLatency stays in the field and is raised only in what GetAppliedNetworkLatency
    // returns.
    if (networkLatency > MaxNetworkLatency) {
        networkLatency = DefaultNetworkLatency;
    }
}

void ZUISettings::WriteSettings() const {
    // The old file is replaced when this stream is destroyed at the end of the method.
    std::unique_ptr<std::ostream> out = KivoFileIO::GetFileWrite(FileName);
    WriteSettings(*out);
}

void ZUISettings::WriteSettings(std::ostream& out) const {
    boost::property_tree::ptree tree;
    // The tree reads a dot in a key as a path separator, so a field name with a dot would be
    // written into a section, whose keys ReadSettings skips.
    ForEachField(*this, [&tree](const char* key, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
            tree.put(key, OnOneLine(field));
        } else {
            tree.put(key, field);
        }
    });
    std::ostringstream text;
    boost::property_tree::write_ini(text, tree);
    out << text.str();
}

void ZUISettings::ApplySettings() {
    // The fields hold percentages and the audio engine takes fractions, so 80 is passed as 0.8.
    AudioEngineEx::Get().SetGlobalEffectVolume(static_cast<float>(effectVolume) / 100.0f);
    AudioEngineEx::Get().SetGlobalMusicVolume(static_cast<float>(musicVolume) / 100.0f);
    LayOutFromFrameSize();
    // In mode 0 this lays out the frame size a second time; modes 1 and 2 switch to full screen
    // after the layout above.
    ApplyWindowMode();
}

void ZUISettings::SetGlobalEffectVolume(int32_t percent) {
    effectVolume = percent;
    AudioEngineEx::Get().SetGlobalEffectVolume(static_cast<float>(percent) / 100.0f);
}

void ZUISettings::SetGlobalMusicVolume(int32_t percent) {
    musicVolume = percent;
    AudioEngineEx::Get().SetGlobalMusicVolume(static_cast<float>(percent) / 100.0f);
}

// The argument has no influence: the layout takes the frame size the window has now, so a new size
// must be set on the window before this call.
void ZUISettings::SetResolution(int32_t) {
    LayOutFromFrameSize();
}

void ZUISettings::SetWindowMode(int32_t mode) {
    windowMode = mode;
    ApplyWindowMode();
}

void ZUISettings::ApplyWindowMode() const {
    switch (windowMode) {
    case 0:
        LayOutFromFrameSize();
        break;
    case 1:
        ScreenLayout::Current().SetBorderlessFullScreen();
        break;
    case 2:
        ScreenLayout::Current().SetFullScreen();
        break;
    // ReadSettings does not limit windowMode, so a file can hold another number; it stays in the
    // field and leaves the screen as it is.
    default:
        break;
    }
}

uint32_t ZUISettings::GetAppliedNetworkLatency() const {
    // Works on a copy, so the field and what WriteSettings stores keep the value that was set.
    return std::clamp(networkLatency, MinNetworkLatency, MaxNetworkLatency);
}
