// Session start-up: decimal marks from the host, the PI row, the random seed.
#include "expressions/session.h"

#include <chrono>

#include "expressions/data_file.h"
#include "expressions/expression_plan.h"

namespace tavi {

Session::Session(Host& host_)
    : host(host_),
      vars(NumberText(3.1415926535897932385L, host_.DecimalSeparator())),
      marks(DecimalMarks::For(host_.DecimalSeparator())),
      random(static_cast<std::mt19937_64::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {}

Session::~Session() = default;

void ForceCachesOff(bool off) { detail::cachesForcedOff = off; }

}  // namespace tavi
