// The line cache: per-line facts learnt from the program text, valid for one text version.
#include "interpreter/line_cache.h"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "expressions/text.h"
#include "interpreter/dispatch_table.h"
#include "interpreter/line_memo.h"
#include "interpreter/lines.h"
#include "interpreter/statements.h"

namespace tavi {
namespace {

// What a normalised line begins with, as the partner scans classify it.
enum LineKind : uint16_t {
  kFor = 1 << 0,        // "FOR"
  kNext = 1 << 1,       // "NEXT"
  kWhile = 1 << 2,      // "WHILE"
  kWend = 1 << 3,       // "WEND"
  kIfOpener = 1 << 4,   // "IF", and no "GOTO" anywhere in the line
  kElse = 1 << 5,       // "ELSE"
  kEnd = 1 << 6,        // "END" (END, ENDIF)
  kRepeat = 1 << 7,     // "REPEAT"
  kUntil = 1 << 8,      // "UNTIL " with its blank
};

constexpr size_t kScanCount = 6;
constexpr long long kUnknown = -2;  // a partner not looked for yet

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

uint16_t Classify(std::string_view normalised) {
  uint16_t kinds = 0;
  if (StartsWith(normalised, "FOR")) kinds |= kFor;
  if (StartsWith(normalised, "NEXT")) kinds |= kNext;
  if (StartsWith(normalised, "WHILE")) kinds |= kWhile;
  if (StartsWith(normalised, "WEND")) kinds |= kWend;
  if (StartsWith(normalised, "IF") && normalised.find("GOTO") == std::string_view::npos) kinds |= kIfOpener;
  if (StartsWith(normalised, "ELSE")) kinds |= kElse;
  if (StartsWith(normalised, "END")) kinds |= kEnd;
  if (StartsWith(normalised, "REPEAT")) kinds |= kRepeat;
  if (StartsWith(normalised, "UNTIL ")) kinds |= kUntil;
  return kinds;
}

// The name of a SUB line, or false when the normalised line is none.
bool SubName(const std::string& normalised, std::string& name) {
  std::string rest;
  if (!KeywordTest("SUB", normalised, rest)) return false;
  name = Trim(rest);
  return true;
}

// One partner scan over `count` lines whose kinds `kindsOf(index)` gives.
template <typename KindsOf>
long long RunScan(Scan scan, long long from, long long count, KindsOf kindsOf) {
  long long depth = 1;
  switch (scan) {
    case Scan::ForSkip:
    case Scan::WhileSkip: {
      const uint16_t raise = scan == Scan::ForSkip ? kFor : kWhile;
      const uint16_t lower = scan == Scan::ForSkip ? kNext : kWend;
      for (long long i = from + 1; i < count; ++i) {
        const uint16_t kinds = kindsOf(i);
        if (kinds & raise) ++depth;
        else if ((kinds & lower) && --depth == 0) return i;
      }
      return -1;
    }
    case Scan::WendBack:
      for (long long i = std::min(from, count) - 1; i >= 0; --i) {
        const uint16_t kinds = kindsOf(i);
        if (kinds & kWend) ++depth;
        else if ((kinds & kWhile) && --depth == 0) return i;
      }
      return -1;
    case Scan::UntilBack:
      for (long long i = std::min(from, count) - 1; i >= 0; --i) {
        const uint16_t kinds = kindsOf(i);
        if (kinds & kRepeat) {
          if (depth == 1) return i;
          --depth;
        } else if (kinds & kUntil) {
          ++depth;
        }
      }
      return -1;
    case Scan::IfFalse:
    case Scan::ElseSkip:
      for (long long i = from + 1; i < count; ++i) {
        const uint16_t kinds = kindsOf(i);
        if (scan == Scan::IfFalse && (kinds & kElse) && depth == 1) return i;
        if (kinds & kIfOpener) ++depth;
        else if ((kinds & kEnd) && --depth == 0) return i;
      }
      return -1;
  }
  return -1;
}

}  // namespace

// Facts about the lines of one version of the program text. Entries carry the generation
// they were filled in, so a new text costs no sweep over the old entries.
class LineCache {
 public:
  // Whether the cache describes the program's present text.
  bool InSync(const ProgramText& program) const { return synced_ && version_ == program.Version(); }

  // Makes the cache fit the program's present text, forgetting all it knew of an older one.
  void Sync(const ProgramText& program) {
    if (InSync(program)) return;
    synced_ = true;
    version_ = program.Version();
    ++generation_;
    // A fast path that is running keeps its entry: the entries of the old text stay until
    // it has finished.
    if (fastPathsRunning_ > 0) retired_.push_back(std::move(entries_));
    entries_.resize(program.Count());
    labels_.clear();
    subs_.clear();
    subsFound_ = false;
  }

  StatementHandler Prepare(const ProgramText& program, size_t index, std::string& argument) {
    const Entry& entry = Prepared(program, index);
    argument = entry.argument;
    return entry.handler;
  }

  bool RunFastPath(Run& run, size_t index) {
    Entry& entry = Prepared(run.session.program, index);
    if (entry.memo.fast == nullptr) return false;
    struct Running {
      LineCache& cache;
      explicit Running(LineCache& c) : cache(c) { ++cache.fastPathsRunning_; }
      ~Running() {
        if (--cache.fastPathsRunning_ == 0) cache.retired_.clear();
      }
    } running(*this);
    return entry.memo.fast(run, entry.argument, entry.memo);
  }

  long long Partner(const ProgramText& program, Scan scan, long long from) {
    if (from < 0 || from >= static_cast<long long>(entries_.size()))
      return RunScan(scan, from, static_cast<long long>(entries_.size()),
                     [&](long long i) { return Kinds(program, static_cast<size_t>(i)); });
    long long& partner = At(static_cast<size_t>(from)).partners[static_cast<size_t>(scan)];
    if (partner == kUnknown) {
      // The scan fills other entries; `partner` stays valid, as entries never move here.
      partner = RunScan(scan, from, static_cast<long long>(entries_.size()),
                        [&](long long i) { return Kinds(program, static_cast<size_t>(i)); });
    }
    return partner;
  }

  long long Label(const ProgramText& program, std::string_view label) {
    if (const auto found = labels_.find(label); found != labels_.end()) return found->second;
    long long line = -1;
    for (size_t i = 0; i < program.Count() && line < 0; ++i)
      if (HasLabel(program.Line(i), label)) line = static_cast<long long>(i);
    labels_.emplace(std::string(label), line);
    return line;
  }

  long long Sub(const ProgramText& program, std::string_view name) {
    if (!subsFound_) {
      std::string subName;
      for (size_t i = 0; i < program.Count(); ++i) {
        Entry& entry = At(i);
        if (!entry.normalised) Normalise(program, i, entry);
        if (entry.isSub) subs_.try_emplace(entry.subName, static_cast<long long>(i));
      }
      subsFound_ = true;
    }
    const auto found = subs_.find(name);
    return found == subs_.end() ? -1 : found->second;
  }

 private:
  struct Entry {
    uint64_t generation = 0;
    bool prepared = false;    // handler and argument hold the line's statement
    bool normalised = false;  // kinds, isSub and subName hold the normalised line's facts
    bool isSub = false;
    uint16_t kinds = 0;
    StatementHandler handler = nullptr;
    std::string argument;
    std::string subName;
    std::array<long long, kScanCount> partners{};
    LineMemo memo;
  };

  Entry& At(size_t index) {
    Entry& entry = entries_[index];
    if (entry.generation != generation_) {
      entry.generation = generation_;
      entry.prepared = false;
      entry.normalised = false;
      entry.partners.fill(kUnknown);
    }
    return entry;
  }

  // Every line asks this: a line prepared before answers without a call.
  Entry& Prepared(const ProgramText& program, size_t index) {
    Entry& entry = entries_[index];
    if (entry.generation == generation_ && entry.prepared) [[likely]]
      return entry;
    return PrepareAnew(program, index);
  }

  [[gnu::noinline]] Entry& PrepareAnew(const ProgramText& program, size_t index) {
    Entry& entry = At(index);
    if (!entry.prepared) {
      entry.handler = MatchStatement(StatementText(program.Line(index)), entry.argument);
      entry.memo = LineMemo();
      entry.memo.fast = FastPathOf(entry.handler);
      entry.prepared = true;
    }
    return entry;
  }

  static void Normalise(const ProgramText& program, size_t index, Entry& entry) {
    const std::string normalised = NormalizeLine(program.Line(index));
    entry.kinds = Classify(normalised);
    entry.isSub = SubName(normalised, entry.subName);
    entry.normalised = true;
  }

  uint16_t Kinds(const ProgramText& program, size_t index) {
    Entry& entry = At(index);
    if (!entry.normalised) Normalise(program, index, entry);
    return entry.kinds;
  }

  bool synced_ = false;
  uint64_t version_ = 0;
  uint64_t generation_ = 0;
  std::vector<Entry> entries_;
  // Looked up by string_view, so a jump needs no copy of its label.
  using LineByText = std::unordered_map<std::string, long long, ShortTextHasher, std::equal_to<>>;
  LineByText labels_;  // label → first line, or -1
  LineByText subs_;    // SUB name → first line
  bool subsFound_ = false;
  int fastPathsRunning_ = 0;
  std::vector<std::vector<Entry>> retired_;  // entries of older texts, kept for a running fast path
};

namespace {

[[gnu::noinline]] LineCache* MakeCacheFit(Session& session) {
  if (!session.lineCache) session.lineCache = std::make_shared<LineCache>();
  session.lineCache->Sync(session.program);
  return session.lineCache.get();
}

// The session's cache, made to fit the present text; nullptr when caches are off. Every line
// asks it: a cache that fits answers without a call.
inline LineCache* CacheFor(Session& session) {
  if (!CachesOn(session)) return nullptr;
  if (LineCache* cache = session.lineCache.get(); cache != nullptr && cache->InSync(session.program)) [[likely]]
    return cache;
  return MakeCacheFit(session);
}

}  // namespace

long long FindPartner(Session& session, Scan scan, long long from) {
  const ProgramText& program = session.program;
  if (LineCache* cache = CacheFor(session)) return cache->Partner(program, scan, from);
  return RunScan(scan, from, static_cast<long long>(program.Count()), [&](long long i) {
    return Classify(NormalizeLine(program.Line(static_cast<size_t>(i))));
  });
}

long long FindLabel(Session& session, std::string_view label) {
  const ProgramText& program = session.program;
  if (LineCache* cache = CacheFor(session)) return cache->Label(program, label);
  for (size_t i = 0; i < program.Count(); ++i)
    if (HasLabel(program.Line(i), label)) return static_cast<long long>(i);
  return -1;
}

long long FindSub(Session& session, std::string_view name) {
  const ProgramText& program = session.program;
  if (LineCache* cache = CacheFor(session)) return cache->Sub(program, name);
  std::string subName;
  for (size_t i = 0; i < program.Count(); ++i)
    if (SubName(NormalizeLine(program.Line(i)), subName) && subName == name) return static_cast<long long>(i);
  return -1;
}

StatementHandler MatchStatement(const std::string& text, std::string& argument) {
  for (const DispatchRow& row : DispatchTable()) {
    switch (row.match) {
      case Match::Keyword:
        if (KeywordTest(row.keyword, text, argument)) return row.handler;
        break;
      case Match::FirstChars:
        if (StartsWith(text, row.keyword)) {
          argument = text;
          return row.handler;
        }
        break;
      case Match::WholeText:
        if (text == row.keyword) {
          argument = text;
          return row.handler;
        }
        break;
    }
  }
  // Fallback steps 1 and 2.
  if (KeywordTest("LET ", text, argument)) return Assignment;
  argument = text;
  if (QuotePos("=", text) > 0 && !StartsWith(text, "PRINT")) return Assignment;
  return nullptr;
}

bool RunFastPath(Run& run, size_t index) {
  if (LineCache* cache = CacheFor(run.session)) return cache->RunFastPath(run, index);
  return false;
}

StatementHandler PrepareStatement(Session& session, size_t index, std::string& argument) {
  if (LineCache* cache = CacheFor(session)) return cache->Prepare(session.program, index, argument);
  return MatchStatement(StatementText(session.program.Line(index)), argument);
}

}  // namespace tavi
