/*
 * Turns a microsecond time into UTC text by peeling off the day, then hours, minutes, seconds and
 * milliseconds in turn.
 */
#include "platform/system/clock.h"

#include <cstdio>

namespace fc {

std::string formatUtc(UtcTime t) {
  using namespace std::chrono;
  // Rounds down, not toward zero, so a time before 1970 still leaves a rest of 0 to 24 hours.
  auto day = floor<days>(t);
  year_month_day ymd{sys_days{day}};
  auto rest = t - day;
  auto h = duration_cast<hours>(rest);
  auto m = duration_cast<minutes>(rest - h);
  auto s = duration_cast<seconds>(rest - h - m);
  auto ms = duration_cast<milliseconds>(rest - h - m - s);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(ymd.year()),
                unsigned(ymd.month()), unsigned(ymd.day()), int(h.count()), int(m.count()),
                int(s.count()), int(ms.count()));
  return buf;
}

}  // namespace fc
