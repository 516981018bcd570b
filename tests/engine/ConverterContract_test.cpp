/*
 * Checks the converter's contract without running it. It covers how a conversion's codes become
 * one argument string with fixed slots, how the output path is named from the input, and whether
 * that string splits back into the same arguments. It also covers what the output-line reader
 * keeps as text arrives in chunks. Argument strings are compared whole, so every blank between
 * slots counts. Each test lists its cases in a table and loops over them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ConverterContract.h"
#include "platform/Process.h"

namespace {

// Positional, so each case reads as one code per table, in the order the struct's fields take
// them: format, resolution, video bit rate, frame rate, audio bit rate, sample rate, channels.
ConversionParams Params(std::uint8_t format, std::uint8_t resolution, std::uint8_t videoBitRate,
                        std::uint8_t frameRate, std::uint8_t audioBitRate, std::uint8_t sampleRate,
                        std::uint8_t channels) {
  return ConversionParams{format,       resolution, videoBitRate, frameRate,
                          audioBitRate, sampleRate, channels};
}

TEST(ConverterArguments, SlotsInOrderWithBlanksKept) {
  // Each slot, filled or not, is followed by one blank. Format 0 fills only the format slot, so
  // "mpeg4" is followed by its own blank plus the six empty slots' blanks: seven. Format 1 fills
  // none: the blank after the input plus seven empty slots gives eight.
  const std::string blanks7(7, ' '), blanks8(8, ' ');
  // In the second case, codes 9, 3, 4, 4 and 2 give -s 320x240, -r 25, -b 800k, -ab 128k and -ac
  // 1. Sample rate 0 leaves its slot empty, hence the doubled blank before -ab.
  const struct {
    std::string input;
    ConversionParams params;
    std::string arguments;
    std::string output;
  } cases[] = {
      {R"(C:\v\clip.flv)", Params(0, 0, 0, 0, 0, 0, 0),
       R"(-i "C:\v\clip.flv" -f avi -vcodec mpeg4)" + blanks7 + R"(-y "C:\v\clip.avi")",
       R"(C:\v\clip.avi)"},
      {R"(C:\v\clip.flv)", Params(0, 9, 4, 3, 4, 0, 2),
       R"(-i "C:\v\clip.flv" -f avi -vcodec mpeg4 -s 320x240 -r 25 -b 800k -ac 1  -ab 128k -y "C:\v\clip.avi")",
       R"(C:\v\clip.avi)"},
      {"/home/ann/clip.flv", Params(1, 0, 0, 0, 0, 0, 0),
       R"(-i "/home/ann/clip.flv")" + blanks8 + R"(-y "/home/ann/clip.wmv")", "/home/ann/clip.wmv"},
      {"a.flv", Params(3, 18, 7, 5, 9, 2, 1),
       R"(-i "a.flv" -vcodec mpeg2video -s 720x576 -r 30 -b 1500k -ac 2 -ar 44100 -ab 320k -y "a.mpeg")",
       "a.mpeg"},
      {"a.flv", Params(2, 1, 1, 1, 1, 1, 0),
       R"(-i "a.flv" -vcodec mpeg1video -s 96x72 -r 14.985 -b 384k  -ar 22050 -ab 32k -y "a.mpg")",
       "a.mpg"},
      // Codes beyond their tables leave every option out.
      {"a.flv", Params(7, 19, 8, 6, 10, 3, 3), R"(-i "a.flv")" + blanks8 + R"(-y "a.avi")",
       "a.avi"},
  };
  for (const auto& c : cases) {
    // The output path is passed in rather than derived inside, so the same path is checked both as
    // quoted in the arguments and as named on its own.
    EXPECT_EQ(BuildConverterArguments(c.input, c.params,
                                      ConversionOutputPath(c.input, c.params.outputFormat)),
              c.arguments);
    EXPECT_EQ(ConversionOutputPath(c.input, c.params.outputFormat), c.output) << c.input;
  }
}

// Every code of every option table, and the first code past each end, which gives no option.
TEST(ConverterArguments, EveryTableCodeGivesItsOption) {
  // The slots between input and output, in the order they stand in the arguments.
  enum Slot {
    kFormat,
    kResolution,
    kFrameRate,
    kVideoBitRate,
    kChannels,
    kSampleRate,
    kAudioBitRate,
    // Counts the slots, sizing the row of blanks that expected joins.
    kSlots
  };
  const struct {
    const char* table;
    // A pointer to member, so one loop can set whichever field a table belongs to.
    std::uint8_t ConversionParams::*field;
    Slot slot;
    std::vector<std::string> options;  // by code; code 0 gives none
  } tables[] = {
      {"B resolution",
       &ConversionParams::resolution,
       kResolution,
       {"", "-s 96x72", "-s 128x96", "-s 160x120", "-s 176x120", "-s 176x144", "-s 192x144",
        "-s 240x180", "-s 320x200", "-s 320x240", "-s 352x240", "-s 352x288", "-s 480x272",
        "-s 480x360", "-s 480x480", "-s 624x352", "-s 640x480", "-s 720x480", "-s 720x576"}},
      {"C video bit rate",
       &ConversionParams::videoBitRate,
       kVideoBitRate,
       {"", "-b 384k", "-b 512k", "-b 640k", "-b 800k", "-b 1000k", "-b 1200k", "-b 1500k"}},
      {"D frame rate",
       &ConversionParams::frameRate,
       kFrameRate,
       {"", "-r 14.985", "-r 23.97", "-r 25", "-r 29.97", "-r 30"}},
      {"E audio bit rate",
       &ConversionParams::audioBitRate,
       kAudioBitRate,
       {"", "-ab 32k", "-ab 64k", "-ab 96k", "-ab 128k", "-ab 160k", "-ab 192k", "-ab 224k",
        "-ab 256k", "-ab 320k"}},
      {"F sample rate", &ConversionParams::sampleRate, kSampleRate, {"", "-ar 22050", "-ar 44100"}},
      {"G channels", &ConversionParams::channels, kChannels, {"", "-ac 2", "-ac 1"}},
  };
  // Builds the wanted string from slot texts: every slot is followed by one blank, so an empty
  // slot shows as an extra blank rather than vanishing.
  const auto expected = [](const std::vector<std::string>& slots, const std::string& output) {
    std::string arguments = R"(-i "/v/clip.flv" )";
    for (const std::string& slot : slots) arguments += slot + " ";
    return arguments + R"(-y ")" + output + R"(")";
  };

  for (const auto& table : tables) {
    // Runs to code == size, one past the table's last code, to show that an unknown code leaves
    // its slot empty instead of failing.
    for (std::size_t code = 0; code <= table.options.size(); ++code) {
      ConversionParams params;
      params.outputFormat = 1;  // no format option, so only the table's slot is filled
      params.*table.field = static_cast<std::uint8_t>(code);
      std::vector<std::string> slots(kSlots);
      // Only the table's own slot is filled; the format slot stays empty because format 1 gives no
      // option.
      if (code < table.options.size()) slots[table.slot] = table.options[code];
      EXPECT_EQ(BuildConverterArguments("/v/clip.flv", params, "/v/clip.wmv"),
                expected(slots, "/v/clip.wmv"))
          << table.table << " code " << code;
    }
  }

  // Table A gives the format option and the output's extension; past its end, AVI's name.
  const struct {
    std::string option, output;
  } formats[] = {
      {"-f avi -vcodec mpeg4", "/v/clip.avi"},
      {"", "/v/clip.wmv"},
      {"-vcodec mpeg1video", "/v/clip.mpg"},
      {"-vcodec mpeg2video", "/v/clip.mpeg"},
      {"", "/v/clip"},
      {"", "/v/clip.3gp"},
      {"", "/v/clip.mp3"},
      {"", "/v/clip.avi"},
  };
  // Codes 4 to 6 give no option, only an extension, with code 4 giving none at all. Code 7 is past
  // the table and falls back to the AVI name with no option.
  for (std::size_t code = 0; code < std::size(formats); ++code) {
    ConversionParams params;
    params.outputFormat = static_cast<std::uint8_t>(code);
    std::vector<std::string> slots(kSlots);
    slots[kFormat] = formats[code].option;
    const std::string output = ConversionOutputPath("/v/clip.flv", params.outputFormat);
    EXPECT_EQ(output, formats[code].output) << "A format code " << code;
    EXPECT_EQ(BuildConverterArguments("/v/clip.flv", params, output),
              expected(slots, formats[code].output))
        << "A format code " << code;
  }
}

TEST(ConverterArguments, OutputPathReplacesTheFileNamesExtension) {
  const struct {
    std::string input;
    std::uint8_t format;
    std::string output;
    // Copy 1 is the first name. A higher number adds " (n)" after the stem, and after "
    // (converted)" when that is present.
    unsigned copy = 1;
  } cases[] = {
      {"/home/ann/clip", 0, "/home/ann/clip.avi"},  // no extension: appended
      {"/home/a.b/clip", 0, "/home/a.b/clip.avi"},  // a dot in a folder is no extension
      {R"(C:\v.d\clip)", 2, R"(C:\v.d\clip.mpg)"},  // "\" ends the folder part
      {"x.y:clip", 0, "x.y:clip.avi"},              // so does ":"
      {"/v/clip.tar.gz", 5, "/v/clip.tar.3gp"},     // only the last extension
      {"/v/clip.flv", 6, "/v/clip.mp3"},
      {"/v/clip.flv", 4, "/v/clip"},                  // format 4 only removes it
      {"/v/clip", 4, "/v/clip (converted)"},          // ... and would give the input back
      {"/v/clip.avi", 0, "/v/clip (converted).avi"},  // never the input itself
      {"/v/clip.mpg", 2, "/v/clip (converted).mpg"},
      {"/v/clip.AVI", 0, "/v/clip.avi"},  // another file here
      // Further copies, when the first names are taken.
      {"/v/clip.flv", 0, "/v/clip (2).avi", 2},
      {"/v/clip.flv", 0, "/v/clip (13).avi", 13},
      {"/v/clip.avi", 0, "/v/clip (converted) (2).avi", 2},
      {"/v/a.b/clip.flv", 4, "/v/a.b/clip (3)", 3},
      {"/v/clip", 0, "/v/clip (2).avi", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConversionOutputPath(c.input, c.format, c.copy), c.output) << c.input;
  }
}

TEST(ConverterArguments, AwkwardPathsSplitBackExactly) {
  for (const std::string& input : {
           // Quotes, backslashes before a quote or at the end, a tab and a name starting with a
           // dash are what console quoting must handle. Each path must come back as exactly one
           // argument.
           std::string("/tmp/-my \"clip\" \xc3\xa9\\"),
           std::string("/tmp/x\\\"y.flv"),
           std::string("/tmp/a\tb\\\\.flv"),
       }) {
    const std::string output = ConversionOutputPath(input, 0, 2);
    // Only resolution 9 is set, giving -s 320x240. The other slots stay empty, and their extra
    // blanks produce no arguments in the split, so expected lists none.
    const std::string arguments =
        BuildConverterArguments(input, Params(0, 9, 0, 0, 0, 0, 0), output);
    const std::vector<std::string> expected{"-i",    input, "-f",      "avi", "-vcodec",
                                            "mpeg4", "-s",  "320x240", "-y",  output};
    EXPECT_EQ(platform::SplitConsoleArguments(arguments), expected) << arguments;
  }
}

TEST(ConverterOutput, ErrorAndWarningLinesAcrossChunks) {
  // Ends in a bare carriage return, as the converter rewrites its status line in place. Fed
  // between other text, it must not end up joined to an error or warning line.
  const std::string status =
      "frame=   10 fps=  5 q=3.0 size=      12kB time=1.00 bitrate=  98.3kbits/s\r";
  const struct {
    const char* what;
    std::vector<std::string> chunks;
    std::string lastError;
    // Set only by a warning whose text includes the damaged-data words, whether or not its line
    // has ended: "Warning: dam" is not enough, the full text is.
    bool damaged;
  } cases[] = {
      {"progress only",
       {"  Duration: 00:00:10.00, start: 0.000000\r\n", status, status},
       "",
       false},
      {"the last of two errors, split across chunks",
       {"Error: first\r\n" + status + "Err", "or: /v/clip.flv: cannot", " read\r\nmore\r\n"},
       "Error: /v/clip.flv: cannot read",
       false},
      {"an unfinished error line still counts", {status, "Error: cut sh"}, "Error: cut sh", false},
      {"a warning split after its first letter",
       {status + "W", "arning: /v/clip.flv: damaged data skipped\r\n", status},
       "",
       true},
      {"an unfinished warning line", {"Warning: dam"}, "", false},
      {"an unfinished warning line that says it all",
       {"Warning: x: damaged data skipped"},
       "",
       true},
      {"a warning about something else",
       {"Warning: MP3 carries at most 160 kb/s at 22050 Hz: 160k is used\r\n", status},
       "",
       false},
      {"only at the start of a line", {"frame= Error: x Warning: y\r\n", " Error: z\n"}, "", false},
  };
  for (const auto& c : cases) {
    ConverterOutputLines lines;
    // Several Feed calls followed by a single read check that a partial line is carried over and
    // judged once joined, as "Err" + "or: ..." shows.
    for (const std::string& chunk : c.chunks) lines.Feed(chunk);
    // Only text at a line's start counts, and a later error line replaces an earlier one.
    EXPECT_EQ(lines.LastErrorLine(), c.lastError) << c.what;
    EXPECT_EQ(lines.SkippedDamagedData(), c.damaged) << c.what;
  }
}

// What the converter says about a result that succeeded: an input that ended early, and an
// output too large for home players (lines as the converter prints them).
TEST(ConverterOutput, EarlyEndAndPlayerLimits) {
  const std::string status =
      "frame=   10 fps=  5 q=3.0 size=      12kB time=1.00 bitrate=  98.3kbits/s\r";
  // Kept only when this exact note arrives; "another note" shows that a different Note line gives
  // nothing.
  const std::string note =
      "Note: 1280x720 at 25 fps is larger than DVD players accept (720x576 at 30 fps, 4 Mb/s); "
      "choose Custom settings for them";
  const struct {
    const char* what;
    std::vector<std::string> chunks;
    // Both times come from one finished early-end line whose values read as times. An unfinished
    // line or words in their place leave both empty.
    std::string converted, stated, note;
  } cases[] = {
      {"an early end, split across chunks",
       {status + "Warning: the input ends at 0:5", "3 of its stated 4:00\n", status},
       "0:53",
       "4:00",
       ""},
      {"past an hour",
       {"Warning: the input ends at 1:02:03 of its stated 2:00:00\r\n"},
       "1:02:03",
       "2:00:00",
       ""},
      {"an unfinished early-end line",
       {"Warning: the input ends at 0:53 of its stated 4:0"},
       "",
       "",
       ""},
      {"times that are not times",
       {"Warning: the input ends at soon of its stated 4:00\n"},
       "",
       "",
       ""},
      {"the player note, whole",
       {status, note.substr(0, 30), note.substr(30) + "\r\n"},
       "",
       "",
       note},
      {"another note", {"Note: something else\n"}, "", "", ""},
      {"both, and the damage warning beside them",
       {"Warning: x: damaged data skipped\nWarning: the input ends at 0:53 of its stated 4:00\n" +
        note + "\n"},
       "0:53",
       "4:00",
       note},
  };
  for (const auto& c : cases) {
    ConverterOutputLines lines;
    for (const std::string& chunk : c.chunks) lines.Feed(chunk);
    // The damage warning in the last case sits beside the other lines without disturbing them, so
    // each reading is independent of the others.
    EXPECT_EQ(lines.ConvertedLength(), c.converted) << c.what;
    EXPECT_EQ(lines.StatedLength(), c.stated) << c.what;
    EXPECT_EQ(lines.PlayerLimitsNote(), c.note) << c.what;
  }
}

}  // namespace
