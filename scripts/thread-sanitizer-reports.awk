# Sorts the thread sanitizer's reports (scripts/thread-sanitizer-tests) into
# the program's own and the libraries'. Prints the number of the program's
# own; writes each of them whole to the standard error, and a line for each
# of the others.
# Usage: awk -v programs="test_db test_app" -f thread-sanitizer-reports.awk <report files>
#
# A report is the program's own when any frame of any stack of the report
# that shows a deed is in one of `programs` (the test programs, which hold
# all the program's code): a race whose stacks begin in a library (Qt's
# strings, a driver) and go on into the program's code is the program's, as
# the program called the library there. Only a report whose deeds lie
# wholly inside the libraries is theirs. A report's stacks follow its headings:
#   - a data race names the accesses ("Write of size 8 at ... by thread T1:");
#   - a lock-order inversion the acquisitions ("Mutex M1 acquired here while ...");
#   - a mutex misuse (an unlock of an unlocked mutex, or by a wrong thread, a
#     double lock) has no heading: its first stack, right below the warning,
#     is the misuse itself.
# The stacks that made a thread, a mutex or a heap block tell where, not who.

BEGIN {
  count = split(programs, names, " ")
  for (i = 1; i <= count; i++) mine[names[i]] = 1
}

function flush() {
  if (text == "") return
  if (isOwn) { ownCount++; printf "%s", text > "/dev/stderr" }
  else { otherCount++; print "not the program's own: " summary > "/dev/stderr" }
  text = ""; summary = ""; isOwn = 0
}

/^WARNING: ThreadSanitizer:/ {
  flush()
  inReport = 1
  # The stack right below the warning, if any, is the deed itself.
  deed = 1
}

inReport { text = text $0 "\n" }

inReport && /^  [A-Z]/ {
  deed = $0 !~ /created by|created at|Location is|allocated by/
}

inReport && deed && /^    #[0-9]+ / {
  module = ""
  if (match($0, /\(([^()+ ]+)\+0x[0-9a-f]+\)/)) module = substr($0, RSTART + 1, RLENGTH - 2)
  sub(/\+0x.*/, "", module); sub(/.*\//, "", module)
  if (module in mine) isOwn = 1
}

inReport && /^SUMMARY: ThreadSanitizer:/ { summary = $0; inReport = 0; flush() }

END {
  flush()
  print ownCount + 0
  if (otherCount) printf "%d reports wholly inside the libraries, not suppressed\n", otherCount > "/dev/stderr"
}
