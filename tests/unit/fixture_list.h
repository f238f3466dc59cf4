// The program fixtures (NAME.ta below tests/programs and tests/regression) as test
// parameters, and a test name made of each one's path.
#pragma once

#include <gtest/gtest.h>

#include <QDirIterator>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace tavi::test {

inline std::vector<std::string> FindFixtures() {
  std::vector<std::string> found;
  for (const char* root : {"tests/programs", "tests/regression"}) {
    QDirIterator it(QString(TAVI_SOURCE_DIR) + "/" + root, {"*.ta"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) found.push_back(it.next().toStdString());
  }
  std::sort(found.begin(), found.end());
  return found;
}

inline std::string FixtureTestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = std::filesystem::relative(info.param, TAVI_SOURCE_DIR).string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace tavi::test
