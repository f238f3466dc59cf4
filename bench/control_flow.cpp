// Control-flow speed: six workloads written in ТАВИ (a FOR loop, a WHILE loop with a block
// IF, string functions, a bubble sort over an array, GOSUB calls, a GOTO loop), each run
// untraced (after SET SPEED), traced, and placed at the end of a 10,000-line program.
// Prints executed lines per second (by process CPU time, which other jobs on a shared
// machine disturb less than the wall clock) and checks each workload's checksum.
//
//   tavi_bench_control_flow [--scale F] [--caches-off]
//   tavi_bench_control_flow --write DIR [--scale F]   writes NAME.ta, NAME.bas (bwbasic's
//       dialect, printing the checksum last), NAME.kbs (BASIC-256's, writing the checksum into
//       NAME.out) and NAME.sum (the expected checksum) for bench/compare
#include <ctime>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "expressions/session.h"
#include "interpreter/run_loop.h"
#include "tools/tavi-run/headless_host.h"

namespace {

struct Workload {
  std::string name;
  std::vector<std::string> tavi;   // the program, without SET SPEED
  std::vector<std::string> basic;  // the same for bwbasic, numbered, printing the checksum last
  std::string checksumName;
  std::string checksum;  // the value the checksum variable must hold
};


std::string Whole(long long value) { return std::to_string(value); }

// The workloads in BASIC-256's dialect: no line numbers (labels stand where ТАВИ jumps), and
// the checksum is written into NAME.out in the working directory, since BASIC-256 run as an
// application prints nowhere else.
// The programs go by workload name into `programs`.
void AddBasic256(const std::vector<Workload>& list, std::map<std::string, std::vector<std::string>>& programs,
                 long long loopN, long long whileN, long long stringN, long long gosubN, long long gotoN) {
  const auto out = [](const std::string& name, const std::string& variable) {
    return std::vector<std::string>{"OPEN 1, \"" + name + ".out\"", "WRITELINE 1, " + variable, "CLOSE 1", "END"};
  };
  const auto join = [](std::vector<std::string> body, const std::vector<std::string>& tail) {
    body.insert(body.end(), tail.begin(), tail.end());
    return body;
  };
  for (const Workload& w : list) {
    std::vector<std::string>& program = programs[w.name];
    if (w.name == "loop") {
      program = join({"S = 0", "FOR I = 1 TO " + Whole(loopN), "S = S + I * 2", "NEXT I"}, out(w.name, "S"));
    } else if (w.name == "while") {
      program = join({"I = 0", "C = 0", "WHILE I < " + Whole(whileN), "I = I + 1",
                         "IF I - INT(I / 2) * 2 = 0 THEN", "C = C + 1", "END IF", "END WHILE"},
                        out(w.name, "C"));
    } else if (w.name == "strings") {
      program = join({"T$ = \"\"", "FOR I = 1 TO 4000", "T$ = T$ + CHR(65 + I - INT(I / 26) * 26)", "NEXT I",
                         "S = 0", "FOR I = 1 TO " + Whole(stringN), "K = I - INT(I / 4000) * 4000 + 1",
                         "C$ = MID(T$, K, 1)", "S = S + ASC(C$) + LENGTH(LEFT(T$, K))", "NEXT I"},
                        out(w.name, "S"));
    } else if (w.name == "arrays") {
      program = join({"DIM A(3001)", "X = 7", "FOR I = 1 TO 3000",
                         "X = X * 31 + 11 - INT((X * 31 + 11) / 10007) * 10007", "A[I] = X", "NEXT I",
                         "FOR I = 1 TO 2999", "FOR J = 1 TO 3000 - I", "IF A[J] > A[J + 1] THEN", "T = A[J]",
                         "A[J] = A[J + 1]", "A[J + 1] = T", "END IF", "NEXT J", "NEXT I",
                         "C = A[1] + A[1500] * 2 + A[3000] * 3"},
                        out(w.name, "C"));
    } else if (w.name == "gosub") {
      program = join(join({"S = 0", "FOR I = 1 TO " + Whole(gosubN), "GOSUB add", "NEXT I"}, out(w.name, "S")),
                        {"add:", "S = S + 1", "RETURN"});
    } else if (w.name == "goto") {
      program = join({"I = 0", "top:", "I = I + 1", "IF I < " + Whole(gotoN) + " THEN GOTO top"},
                        out(w.name, "I"));
    }
  }
}

// BASIC-256's programs by workload name, filled by Workloads.
std::map<std::string, std::vector<std::string>> basic256Programs;

std::vector<Workload> Workloads(double scale) {
  const auto scaled = [scale](long long n) { return std::max(1LL, static_cast<long long>(n * scale)); };
  std::vector<Workload> list;

  const long long loopN = scaled(1'000'000);
  list.push_back({"loop",
                  {"S = 0", "FOR I = 1 TO " + Whole(loopN), "S = S + I * 2", "NEXT I"},
                  {"10 S = 0", "20 FOR I = 1 TO " + Whole(loopN), "30 S = S + I * 2", "40 NEXT I", "50 PRINT S",
                   "60 SYSTEM"},
                  "S", Whole(loopN * (loopN + 1))});

  const long long whileN = scaled(400'000);
  list.push_back({"while",
                  {"I = 0", "C = 0", "WHILE I < " + Whole(whileN), "I = I + 1", "IF I - INT(I / 2) * 2 = 0",
                   "C = C + 1", "END", "WEND"},
                  {"10 I = 0", "20 C = 0", "30 WHILE I < " + Whole(whileN), "40 I = I + 1",
                   "50 IF I - INT(I / 2) * 2 = 0 THEN", "60 C = C + 1", "70 END IF", "80 WEND", "90 PRINT C",
                   "100 SYSTEM"},
                  "C", Whole(whileN / 2)});

  // A text of 4,000 letters A…Z, then passes of MID, LEFT, LEN and ORD over it.
  const long long stringN = scaled(200'000);
  long long stringSum = 0;
  for (long long i = 1; i <= stringN; ++i) {
    const long long k = i % 4000 + 1;
    stringSum += 65 + k % 26 + k;
  }
  list.push_back({"strings",
                  {"T = \"\"", "FOR I = 1 TO 4000", "T = T ; CHR(65 + I - INT(I / 26) * 26)", "NEXT I", "S = 0",
                   "FOR I = 1 TO " + Whole(stringN), "K = I - INT(I / 4000) * 4000 + 1", "C = MID(T:K)",
                   "S = S + ORD(C) + LEN(LEFT(T:K))", "NEXT I"},
                  {"10 T$ = \"\"", "20 FOR I = 1 TO 4000", "30 T$ = T$ + CHR$(65 + I - INT(I / 26) * 26)",
                   "40 NEXT I", "50 S = 0", "60 FOR I = 1 TO " + Whole(stringN),
                   "70 K = I - INT(I / 4000) * 4000 + 1", "80 C$ = MID$(T$, K, 1)",
                   "90 S = S + ASC(C$) + LEN(LEFT$(T$, K))", "100 NEXT I", "110 PRINT S", "120 SYSTEM"},
                  "S", Whole(stringSum)});

  // 3,000 numbers from a small generator, bubble-sorted.
  std::vector<long long> numbers;
  for (long long x = 7, i = 0; i < 3000; ++i) numbers.push_back(x = (x * 31 + 11) % 10007);
  std::sort(numbers.begin(), numbers.end());
  list.push_back({"arrays",
                  {"DIM A[3001]", "X = 7", "FOR I = 1 TO 3000", "X = X * 31 + 11 - INT((X * 31 + 11) / 10007) * 10007",
                   "A[I] = X", "NEXT I", "FOR I = 1 TO 2999", "FOR J = 1 TO 3000 - I", "IF A[J] > A[J + 1]", "T = A[J]",
                   "A[J] = A[J + 1]", "A[J + 1] = T", "END", "NEXT J", "NEXT I",
                   "C = A[1] + A[1500] * 2 + A[3000] * 3"},
                  {"10 DIM A(3001)", "20 X = 7", "30 FOR I = 1 TO 3000",
                   "40 X = X * 31 + 11 - INT((X * 31 + 11) / 10007) * 10007", "50 A(I) = X", "60 NEXT I",
                   "70 FOR I = 1 TO 2999", "80 FOR J = 1 TO 3000 - I", "90 IF A(J) > A(J + 1) THEN", "100 T = A(J)",
                   "110 A(J) = A(J + 1)", "120 A(J + 1) = T", "130 END IF", "140 NEXT J", "150 NEXT I",
                   "160 C = A(1) + A(1500) * 2 + A(3000) * 3", "170 PRINT C", "180 SYSTEM"},
                  "C", Whole(numbers[0] + numbers[1499] * 2 + numbers[2999] * 3)});

  const long long gosubN = scaled(400'000);
  list.push_back({"gosub",
                  {"S = 0", "FOR I = 1 TO " + Whole(gosubN), "GOSUB ADD", "NEXT I", "STOP", "SUB ADD", "S = S + 1",
                   "RETURN"},
                  {"10 S = 0", "20 FOR I = 1 TO " + Whole(gosubN), "30 GOSUB 100", "40 NEXT I", "50 PRINT S",
                   "60 SYSTEM", "100 S = S + 1", "110 RETURN"},
                  "S", Whole(gosubN)});

  const long long gotoN = scaled(1'000'000);
  list.push_back({"goto",
                  {"I = 0", "10 I = I + 1", "IF I < " + Whole(gotoN) + " GOTO 10"},
                  {"5 I = 0", "10 I = I + 1", "20 IF I < " + Whole(gotoN) + " THEN GOTO 10", "30 PRINT I",
                   "40 SYSTEM"},
                  "I", Whole(gotoN)});
  AddBasic256(list, basic256Programs, loopN, whileN, stringN, gosubN, gotoN);
  return list;
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Timing {
  double cpu = 0;
  double wall = 0;
  uint64_t lines = 0;
  bool checksumOk = false;
  bool reports = false;
};

constexpr size_t kLongProgramLines = 10'000;

// One run: SET SPEED first unless traced; `filler` lines of plain statements before the
// workload, which the run executes once on its way to it.
Timing Measure(const Workload& w, bool traced, size_t filler, bool caches) {
  tavi::HeadlessHost host('.', {});
  tavi::Session session(host);
  session.cachesEnabled = caches;
  std::vector<std::string> lines;
  if (!traced) lines.push_back("SET SPEED");
  for (size_t k = 0; k < filler; ++k) lines.push_back(k % 2 ? "REM filler" : "F = " + std::to_string(k));
  lines.insert(lines.end(), w.tavi.begin(), w.tavi.end());
  session.program.Assign(std::move(lines));
  host.SetRunDown(true);

  const double cpu0 = CpuSeconds();
  const auto wall0 = std::chrono::steady_clock::now();
  tavi::RunProgram(session);
  Timing t;
  t.cpu = CpuSeconds() - cpu0;
  t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  t.lines = session.linesExecuted;
  const long long row = session.vars.Find(w.checksumName);
  t.checksumOk = row >= 0 && session.vars.Value(static_cast<size_t>(row)) == w.checksum;
  t.reports = session.errorReports > 0;
  return t;
}

double Rate(const Timing& t) { return t.cpu > 0 ? static_cast<double>(t.lines) / t.cpu : 0; }

bool WriteFiles(const std::string& dir, const std::vector<Workload>& workloads) {
  for (const Workload& w : workloads) {
    std::ofstream ta(dir + "/" + w.name + ".ta", std::ios::binary);
    ta << "SET SPEED\r\n";
    for (const std::string& line : w.tavi) ta << line << "\r\n";
    std::ofstream bas(dir + "/" + w.name + ".bas", std::ios::binary);
    for (const std::string& line : w.basic) bas << line << "\n";
    std::ofstream kbs(dir + "/" + w.name + ".kbs", std::ios::binary);
    for (const std::string& line : basic256Programs[w.name]) kbs << line << "\n";
    std::ofstream sum(dir + "/" + w.name + ".sum", std::ios::binary);
    sum << w.checksumName << "\n" << w.checksum << "\n";
    if (!ta || !bas || !kbs || !sum) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  double scale = 1;
  bool caches = true;
  std::string writeDir;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--scale" && k + 1 < argc) scale = std::atof(argv[++k]);
    else if (arg == "--caches-off") caches = false;
    else if (arg == "--write" && k + 1 < argc) writeDir = argv[++k];
    else {
      std::fprintf(stderr, "usage: %s [--scale F] [--caches-off] [--write DIR]\n", argv[0]);
      return 2;
    }
  }
  const std::vector<Workload> workloads = Workloads(scale > 0 ? scale : 1);
  if (!writeDir.empty()) return WriteFiles(writeDir, workloads) ? 0 : 1;

  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);

  std::printf("lines per second by CPU time%s\n", caches ? "" : ", caches off");
  std::printf("%-8s %11s %13s %13s %7s %13s %7s  %s\n", "workload", "lines", "untraced", "traced", "ratio",
              "10,000-line", "ratio", "checksum");
  bool allOk = true;
  for (const Workload& w : workloads) {
    const Timing plain = Measure(w, false, 0, caches);
    const Timing traced = Measure(w, true, 0, caches);
    const Timing longer = Measure(w, false, kLongProgramLines, caches);
    const bool ok = plain.checksumOk && traced.checksumOk && longer.checksumOk && !plain.reports && !traced.reports &&
                    !longer.reports;
    allOk = allOk && ok;
    std::printf("%-8s %11llu %13.0f %13.0f %7.2f %13.0f %7.2f  %s\n", w.name.c_str(),
                static_cast<unsigned long long>(plain.lines), Rate(plain), Rate(traced), Rate(plain) / Rate(traced),
                Rate(longer), Rate(plain) / Rate(longer), ok ? "ok" : "WRONG");
    std::fflush(stdout);
  }
  std::printf("ratio: untraced rate / that column's rate (targets: traced <= 2, 10,000-line <= 1.2)\n");
  return allOk ? 0 : 1;
}
