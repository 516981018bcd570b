#pragma once

#include <string>
#include <string_view>

#include "core/Version.h"

// The program's fixed configuration. Only the web site's host may be moved, through the
// environment variable QUILLMOTION_SITE (for example "http://127.0.0.1:8080"), for tests
// and packagers.
namespace config {

// Name, version, title, company and the converter's file name are the build's (CMakeLists.txt).
inline constexpr std::string_view kProductName = product::kName;
inline constexpr std::string_view kVersion = product::kVersion;
inline constexpr std::string_view kTitle = product::kTitle;
inline constexpr std::string_view kMutexName = kTitle;
inline constexpr std::string_view kCompanyName = product::kCompanyName;

// The maker's web site when no override is set; a reserved name, so no stranger is ever asked.
inline constexpr std::string_view kDefaultSite = "http://www.quillmotion.example";
inline constexpr std::string_view kSiteEnvironmentVariable = "QUILLMOTION_SITE";
inline constexpr std::string_view kProductPagePath = "/products/quillmo/quillmo2050.htm";
inline constexpr std::string_view kVersionFilePath = "/products/quillmo/ver.txt";

inline constexpr std::string_view kSettingsRoot = "HKEY_LOCAL_MACHINE";
inline constexpr std::string_view kSettingsKey = "\\SOFTWARE\\Brindlewick\\Quillmotion";

inline constexpr std::string_view kConverterFileName = product::kConverterFileName;
inline constexpr std::string_view kSoundFileName = "sound.wav";

// The classic formats first, the first entry selected; then today's web formats, which the
// converter reads as well.
inline constexpr std::string_view kOpenDialogFilter =
    "All files - flv avi mpeg mpg mp4 wmv 3gp mov rm asf "
    "|*.avi;*.mpeg;*.mpg;*.mp4;*.wmv;*.3gp;*.mov;*.rm;*.asf;*.flv"
    "|AVI files|*.avi|MPG files|*.mpeg;*.mpg|MP4 files|*.mp4|WMV files|*.wmv"
    "|3GP files|*.3gp|MOV files|*.mov|RM files|*.rm|ASF files|*.asf|FLV files|*.flv"
    "|Web video files - webm mkv m4v ts ogv|*.webm;*.mkv;*.m4v;*.ts;*.ogv";

// The web site's root, without a trailing '/': the override when set, else the default.
std::string SiteRoot();
// The root page of the web site.
std::string HomeAddress();
std::string ProductPageAddress();
std::string VersionFileAddress();

}  // namespace config
