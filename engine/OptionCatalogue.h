#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// Every option the program can pass to its converter, and how the settings panel names the
// ones it offers. A field's code is the index into its table: code 0 leaves the option out
// and keeps the source's own value, and so does a code past the end of the table.
namespace options {

// The output format: the option and the converted file's extension.
struct Format {
  std::string_view option;     // empty: none
  std::string_view extension;  // empty: the input's extension is only removed
};

inline constexpr std::array<Format, 7> kFormats{{
    {"-f avi -vcodec mpeg4", ".avi"},
    {"", ".wmv"},
    {"-vcodec mpeg1video", ".mpg"},
    {"-vcodec mpeg2video", ".mpeg"},
    {"", ""},
    {"", ".3gp"},
    {"", ".mp3"},
}};
// A format code past the table: no option, and the extension of AVI, which the program makes.
inline constexpr Format kUnknownFormat{"", ".avi"};

// One code of a field: what the converter is told, and the settings panel's item for it.
struct Choice {
  std::string_view option;  // empty: none
  std::string_view label;
};

// The settings panel shows the labels marked here in the user's language (context
// "OptionCatalogue"); the others read the same in every language.
inline constexpr std::string_view kKeepOriginal =
    QT_TRANSLATE_NOOP("OptionCatalogue", "keep Original");

inline constexpr std::array<Choice, 19> kResolutions{{
    {"", kKeepOriginal},       {"-s 96x72", "96x72"},     {"-s 128x96", "128x96"},
    {"-s 160x120", "160x120"}, {"-s 176x120", "176x120"}, {"-s 176x144", "176x144"},
    {"-s 192x144", "192x144"}, {"-s 240x180", "240x180"}, {"-s 320x200", "320x200"},
    {"-s 320x240", "320x240"}, {"-s 352x240", "352x240"}, {"-s 352x288", "352x288"},
    {"-s 480x272", "480x272"}, {"-s 480x360", "480x360"}, {"-s 480x480", "480x480"},
    {"-s 624x352", "624x352"}, {"-s 640x480", "640x480"}, {"-s 720x480", "720x480"},
    {"-s 720x576", "720x576"},
}};

inline constexpr std::array<Choice, 8> kVideoBitRates{{
    {"", kKeepOriginal},
    {"-b 384k", "384 kbps"},
    {"-b 512k", "512 kbps"},
    {"-b 640k", "640 kbps"},
    {"-b 800k", "800 kbps"},
    {"-b 1000k", "1000 kbps"},
    {"-b 1200k", "1200 kbps"},
    {"-b 1500k", "1500 kbps"},
}};

inline constexpr std::array<Choice, 6> kFrameRates{{
    {"", kKeepOriginal},
    {"-r 14.985", "14.985"},
    {"-r 23.97", "23.97"},
    {"-r 25", "25"},
    {"-r 29.97", "29.97"},
    {"-r 30", "30"},
}};

inline constexpr std::array<Choice, 10> kAudioBitRates{{
    {"", kKeepOriginal},
    {"-ab 32k", "32 kbps"},
    {"-ab 64k", "64 kbps"},
    {"-ab 96k", "96 kbps"},
    {"-ab 128k", "128 kbps"},
    {"-ab 160k", "160 kbps"},
    {"-ab 192k", "192 kbps"},
    {"-ab 224k", "224 kbps"},
    {"-ab 256k", "256 kbps"},
    {"-ab 320k", "320 kbps"},
}};

// The settings panel does not offer the sample rate, so its codes have no item text.
inline constexpr std::array<Choice, 3> kSampleRates{{
    {"", kKeepOriginal},
    {"-ar 22050", ""},
    {"-ar 44100", ""},
}};

// Stereo asks for two channels, mono for one.
inline constexpr std::array<Choice, 3> kChannels{{
    {"", kKeepOriginal},
    {"-ac 2", QT_TRANSLATE_NOOP("OptionCatalogue", "Stereo")},
    {"-ac 1", QT_TRANSLATE_NOOP("OptionCatalogue", "Mono")},
}};

// The fields besides the format, each with its table above.
enum class Field { Resolution, VideoBitRate, FrameRate, AudioBitRate, SampleRate, Channels };

constexpr std::span<const Choice> Choices(Field field) {
  switch (field) {
    case Field::Resolution:
      return kResolutions;
    case Field::VideoBitRate:
      return kVideoBitRates;
    case Field::FrameRate:
      return kFrameRates;
    case Field::AudioBitRate:
      return kAudioBitRates;
    case Field::SampleRate:
      return kSampleRates;
    case Field::Channels:
      return kChannels;
  }
  return {};
}

// The highest code that gives an option.
constexpr std::uint8_t LastCode(Field field) {
  return static_cast<std::uint8_t>(Choices(field).size() - 1);
}

// The option text of a code; empty for 0 and for a code past the table.
constexpr std::string_view OptionText(Field field, std::uint8_t code) {
  const std::span<const Choice> choices = Choices(field);
  return code < choices.size() ? choices[code].option : std::string_view();
}

constexpr const Format& FormatOf(std::uint8_t code) {
  return code < kFormats.size() ? kFormats[code] : kUnknownFormat;
}

// What the settings panel selects when the user switches to "Custom": a code for each field it
// offers, and 0 (the source's own value) for the sample rate, which it does not offer.
constexpr std::uint8_t CustomPreset(Field field) {
  switch (field) {
    case Field::Resolution:
      return 8;  // 320x200
    case Field::VideoBitRate:
      return 4;  // 800 kbps
    case Field::FrameRate:
      return 4;  // 29.97
    case Field::AudioBitRate:
      return 4;  // 128 kbps
    case Field::SampleRate:
      return 0;
    case Field::Channels:
      return 1;  // Stereo
  }
  return 0;
}

static_assert(CustomPreset(Field::Resolution) <= LastCode(Field::Resolution) &&
                  CustomPreset(Field::VideoBitRate) <= LastCode(Field::VideoBitRate) &&
                  CustomPreset(Field::FrameRate) <= LastCode(Field::FrameRate) &&
                  CustomPreset(Field::AudioBitRate) <= LastCode(Field::AudioBitRate) &&
                  CustomPreset(Field::Channels) <= LastCode(Field::Channels),
              "every preset names an item of its list");

}  // namespace options
