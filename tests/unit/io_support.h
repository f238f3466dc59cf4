// Running whole programs in-process over the headless host, in a temporary folder, for the
// data-file, media and self-editing tests: texts go in and come out as UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "expressions/session.h"
#include "host/codepage.h"
#include "interpreter/run_loop.h"
#include "tools/tavi-run/headless_host.h"

namespace tavi::iotest {

// The headless window that can refuse files.
class IoHost : public HeadlessHost {
 public:
  IoHost() : HeadlessHost('.', {}) {}
  std::set<std::string> refused;  // full paths (code page) that MayOpen refuses
  bool MayOpen(const std::string& path) override { return !refused.contains(path) && HeadlessHost::MayOpen(path); }
};

// Each test works in a fresh temporary folder, which is the working folder while it runs, so
// programs name their files without a folder.
class IoTest : public testing::Test {
 protected:
  IoTest() : session(host) { host.NameWindow("test.ta"); }
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    saved_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
  }
  void TearDown() override { QDir::setCurrent(saved_); }

  // The full path of a name in the temporary folder, as the statements see it (ASCII names).
  std::string Path(const std::string& name) const { return (std::filesystem::current_path() / name).string(); }

  void WriteBytes(const std::string& name, const std::string& bytes) {
    QFile file(QString::fromStdString(Path(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::string ReadBytes(const std::string& name) const {
    QFile file(QString::fromStdString(Path(name)));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
  }

  // Runs the program (UTF-8 lines); "{dir}" in a line stands for the temporary folder.
  RunEnd Run(const std::vector<std::string>& linesUtf8) {
    std::vector<std::string> lines;
    for (std::string line : linesUtf8) {
      for (size_t at = line.find("{dir}"); at != std::string::npos; at = line.find("{dir}"))
        line.replace(at, 5, dir.path().toStdString());
      lines.push_back(Utf8ToCp1251(line));
    }
    session.program.Assign(lines);
    host.SetRunDown(true);
    return RunProgram(session);
  }

  // The message boxes shown so far (UTF-8, CR shown as "|").
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const HeadlessHost::PlainLine& line : host.PlainLines()) {
      if (!line.message) continue;
      std::string text = Cp1251ToUtf8(line.text);
      for (char& c : text)
        if (c == '\r') c = '|';
      texts.push_back(text);
    }
    return texts;
  }

  std::string Var(const std::string& name) {
    const long long row = session.vars.Find(Utf8ToCp1251(name));
    return row < 0 ? "<none>" : Cp1251ToUtf8(session.vars.Value(static_cast<size_t>(row)));
  }

  QTemporaryDir dir;
  IoHost host;
  Session session;

 private:
  QString saved_;
};

}  // namespace tavi::iotest
