/*
 * Tests the file logger and the two log utilities in front of it. A line can be echoed to the
 * engine's log, written to a dated file, or both, each under its own switch. The tests set the
 * switches, write lines, flush, and read back the log text or the file. The last test fills a file
 * past its limit to follow the move to numbered copies.
 */
#include "sdk/platform/file_logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sdk/platform/log_util.h"
#include "sdk/publisher/log_util.h"
#include "support/engine_fixture.h"

namespace Zyn::SDK {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as written, so exact comparisons hold; a file that cannot be opened
// reads as empty text.
std::string Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileLoggerTest, TheWrapperLoggerEchoesLinesAndWritesNoFile) {
  Testing::TestEngine engine;  // 2026-03-01 17:00 local
  Halcy::LogUtil::LogInfo("AdsLog", "fetchInterstitialAdByNet Begin");
  EXPECT_NE(engine.LogText().find("Log: 2026-03-01 17:00:00 I/AdsLog: fetchInterstitialAdByNet Begin\n"),
            std::string::npos)
      << engine.LogText();
  EXPECT_NE(engine.LogText().find("Log: FilePath: " + engine.DataFolder().Path()), std::string::npos);
  for (const auto& entry : fs::directory_iterator(engine.DataFolder().Path())) {
    EXPECT_EQ(entry.path().string().find("vessa.log"), std::string::npos) << entry.path();
  }
}

TEST(FileLoggerTest, SwitchesDecideWhatIsEchoedAndWritten) {
  Testing::TestEngine engine;
  // Turning debug off silences information and warnings but not errors; turning the log off
  // silences errors as well.
  quarn::LogUtil::EnableDebug(false);
  quarn::LogUtil::LogInfo("Tag", "quiet info");
  quarn::LogUtil::LogWarn("Tag", "quiet warning");
  quarn::LogUtil::LogError("Tag", "loud error");
  quarn::LogUtil::EnableLog(false);
  quarn::LogUtil::LogError("Tag", "nothing at all");
  EXPECT_EQ(engine.LogText().find("quiet"), std::string::npos);
  EXPECT_NE(engine.LogText().find("E/Tag: loud error"), std::string::npos);
  EXPECT_EQ(engine.LogText().find("nothing at all"), std::string::npos);

  // Writing does not depend on the echo: the log is still off and debug too, yet the warning and
  // the error both reach the file.
  quarn::LogUtil::EnableLogWriter(true);
  quarn::LogUtil::LogWarn("Tag", "to the file");
  quarn::LogUtil::LogError("Tag", "and this");
  // Needed before reading, so that the lines are in the file.
  quarn::LogUtil::Logger().Flush();
  EXPECT_EQ(Read(engine.DataFolder() / "2026-03-01-vessa.log"),
            "2026-03-01 17:00:00 W/Tag: to the file\n2026-03-01 17:00:00 E/Tag: and this\n");
}

TEST(FileLoggerTest, AFullFileRollsOverToTheFirstFreeCopy) {
  Testing::TestEngine engine;
  const std::string folder = engine.DataFolder() / "logs";
  FileLogger logger(folder);
  logger.enableLog = false;
  logger.enableLog2File = true;
  const std::string large(100 * 1024, 'x');
  // 51 lines make about 5101 kilobytes and the 52nd brings it to about 5201, past 5120. The next
  // line then starts a fresh file.
  for (int i = 0; i < 52; ++i) logger.Write('I', "Big", large, false);  // just past 5120 kilobytes
  logger.Write('I', "Big", "after", false);
  logger.Flush();
  const std::string file = logger.TodayFile();
  // The copy is larger than the limit because the line that crossed it went into the old file
  // whole.
  EXPECT_GT(FileLogger::GetFileSize(file + ".1.BAK"), FileLogger::MaxKilobytes);
  EXPECT_EQ(Read(file), "2026-03-01 17:00:00 I/Big: after\n");
  // .1.BAK is taken, so the next free number is 2.
  EXPECT_EQ(FileLogger::CopyToBak(file), file + ".2.BAK") << "copies are never overwritten";
  EXPECT_EQ(FileLogger::GetFileSize(folder + "/missing.log"), 0);
}

}  // namespace
}  // namespace Zyn::SDK
