// Every program fixture run through tavi-run's entry twice, with the line cache and with
// every answer read from the text afresh: the two transcripts and exit statuses must be the
// same, whatever the fixture's expectations leave open.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/line_cache.h"
#include "tests/unit/drawing_support.h"
#include "tests/unit/fixture_list.h"
#include "tools/tavi-run/runner.h"

namespace {

struct Outcome {
  int status = -1;
  std::string transcript;
};

// One run of the fixture as the fixture test makes it: a fresh directory holding copies of
// the fixture's neighbours as the working directory, the fixture's extra arguments, its
// answers, and "--decimal ." unless the arguments name a separator.
Outcome RunFixture(const QString& program, bool caches) {
  QTemporaryDir work;
  EXPECT_TRUE(work.isValid());
  for (const QFileInfo& entry : QFileInfo(program).dir().entryInfoList(QDir::Files))
    QFile::copy(entry.absoluteFilePath(), work.filePath(entry.fileName()));

  const QString base = program.chopped(3);  // without ".ta"
  QFile expectFile(base + ".expect.json");
  QJsonObject expect;
  if (expectFile.open(QIODevice::ReadOnly))
    expect = QJsonDocument::fromJson(expectFile.readAll().replace("{dir}", work.path().toUtf8())).object();

  std::vector<std::string> args{"--json"};
  bool decimalGiven = false;
  for (const QJsonValue& arg : expect.value("args").toArray()) {
    args.push_back(arg.toString().toStdString());
    decimalGiven = decimalGiven || arg.toString() == "--decimal";
  }
  if (!decimalGiven) args.insert(args.end(), {"--decimal", "."});
  if (QFile::exists(base + ".answers"))
    args.insert(args.end(), {"--answers", work.filePath(QFileInfo(base + ".answers").fileName()).toStdString()});
  args.push_back(work.filePath(QFileInfo(program).fileName()).toStdString());

  const QString before = QDir::currentPath();
  QDir::setCurrent(work.path());
  tavi::ForceCachesOff(!caches);
  std::ostringstream out, err;
  Outcome outcome;
  outcome.status = tavi::RunTaviRun(args, out, err);
  tavi::ForceCachesOff(false);
  QDir::setCurrent(before);
  // The temporary directory's name differs between the runs.
  outcome.transcript = QString::fromStdString(out.str()).replace(work.path(), "{dir}").toStdString();
  return outcome;
}

class CacheDifferential : public testing::TestWithParam<std::string> {};

TEST_P(CacheDifferential, SameTranscriptWithAndWithoutCaches) {
  tavi::test::EnsureGuiApplication();
  const QString program = QString::fromStdString(GetParam());
  const Outcome cached = RunFixture(program, true);
  const Outcome uncached = RunFixture(program, false);
  EXPECT_EQ(cached.status, uncached.status);
  EXPECT_FALSE(cached.transcript.empty());
  EXPECT_EQ(cached.transcript, uncached.transcript) << "cached first, uncached second";
}

INSTANTIATE_TEST_SUITE_P(Programs, CacheDifferential, testing::ValuesIn(tavi::test::FindFixtures()),
                         tavi::test::FixtureTestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CacheDifferential);

}  // namespace
