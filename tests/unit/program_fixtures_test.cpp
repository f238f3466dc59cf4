// Runs every program fixture through the real tavi-run and compares the transcript.
// A fixture is NAME.ta with NAME.expect.json beside it (and optionally NAME.answers):
// "args" adds runner arguments, "exit" is the expected status (default 0), and each of the
// transcript keys present must equal the runner's output exactly.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/unit/fixture_list.h"

namespace {

const char* const kTranscriptKeys[] = {"events", "vars", "program", "caption", "cursor", "lines", "end"};

QString Compact(const QJsonValue& value) {
  if (value.isObject()) return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
  if (value.isArray()) return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
  return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
}

class ProgramFixture : public testing::TestWithParam<std::string> {};

TEST_P(ProgramFixture, TranscriptMatches) {
  const QString program = QString::fromStdString(GetParam());
  const QString base = program.chopped(3);  // without ".ta"
  // A fresh directory holding copies of the fixture's neighbours, so programs may write files.
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QDir source = QFileInfo(program).dir();
  for (const QFileInfo& entry : source.entryInfoList(QDir::Files))
    QFile::copy(entry.absoluteFilePath(), work.filePath(entry.fileName()));

  // "{dir}" in the expectations stands for that directory.
  QFile expectFile(base + ".expect.json");
  ASSERT_TRUE(expectFile.open(QIODevice::ReadOnly)) << "missing " << expectFile.fileName().toStdString();
  const QByteArray expectText = expectFile.readAll().replace("{dir}", work.path().toUtf8());
  QJsonParseError parseError;
  const QJsonDocument expectDoc = QJsonDocument::fromJson(expectText, &parseError);
  ASSERT_TRUE(expectDoc.isObject()) << "bad JSON in " << expectFile.fileName().toStdString() << ": "
                                    << parseError.errorString().toStdString();
  const QJsonObject expect = expectDoc.object();

  QStringList args{"--json"};
  const QJsonArray extra = expect.value("args").toArray();
  bool decimalGiven = false;
  for (const QJsonValue& arg : extra) {
    args << arg.toString();
    decimalGiven = decimalGiven || arg.toString() == "--decimal";
  }
  if (!decimalGiven) args << "--decimal" << ".";
  if (QFile::exists(base + ".answers")) args << "--answers" << work.filePath(QFileInfo(base + ".answers").fileName());
  args << work.filePath(QFileInfo(program).fileName());

  QProcess runner;
  runner.setWorkingDirectory(work.path());
  runner.start(TAVI_RUN_PATH, args);
  ASSERT_TRUE(runner.waitForFinished(120000)) << "tavi-run did not finish";
  const QByteArray output = runner.readAllStandardOutput();
  ASSERT_EQ(runner.exitStatus(), QProcess::NormalExit) << "tavi-run crashed: " << runner.readAllStandardError().toStdString();
  EXPECT_EQ(runner.exitCode(), expect.value("exit").toInt(0)) << output.toStdString();

  const QJsonDocument actualDoc = QJsonDocument::fromJson(output, &parseError);
  ASSERT_TRUE(actualDoc.isObject()) << "transcript is not JSON: " << output.toStdString();
  const QJsonObject actual = actualDoc.object();
  for (const char* key : kTranscriptKeys) {
    if (!expect.contains(key)) continue;
    EXPECT_EQ(Compact(actual.value(key)).toStdString(), Compact(expect.value(key)).toStdString())
        << "key \"" << key << "\" (actual first, expected second)";
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramFixture, testing::ValuesIn(tavi::test::FindFixtures()),
                         tavi::test::FixtureTestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ProgramFixture);

}  // namespace
