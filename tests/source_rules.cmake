# Rules read off the program's sources, run by ctest with -DSOURCE_DIR=<src>
# and -DRULE=<one of the two below>:
#   areas_below   the folders below the business areas (db, platform, the form
#                 kit in app) include no area: the program's own folder
#                 (src/vanteo) is the only one that joins them all.
#   statements    every statement of the program outside the database layer is
#                 made and run as a sql::Query (src/db/query.h), or by a grid's
#                 model over SteppedTableModel (src/db/table_model.h): there a
#                 lost server connection is opened again and a failure told in
#                 the program's words, on every path. Reading a row of a query
#                 (const QSqlQuery &) is allowed.
if(RULE STREQUAL "areas_below")
  set(folders db platform app)
  set(skip "^$")
  set(areas admin masters registration leads quotation booking postings invoice queries reports vanteo)
  list(JOIN areas "|" area_pattern)
  set(patterns "^#include \"(${area_pattern})/")
  set(heading "A folder below the areas includes an area")
elseif(RULE STREQUAL "statements")
  set(folders "")
  set(skip "^db/")
  set(patterns
    "QSqlQuery[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({;=]"          # a query made
    "QSqlQuery[ \t]*\\("                                         # a query made in place
    "(new|public)[ \t]+QSql[A-Za-z]*Model"                       # a model that runs its own statements
    "\\.exec\\([ \t]*(\"|QString|QStringLiteral|QLatin1String)"  # text run on a connection
    "\\.(transaction|rollback)\\(\\)")                           # a transaction besides db/transaction.h
  set(heading "A statement made or run outside the database layer")
else()
  message(FATAL_ERROR "RULE must be areas_below or statements")
endif()

set(files "")
if(folders)
  foreach(folder ${folders})
    file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND files ${found})
  endforeach()
else()
  file(GLOB_RECURSE files ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
endif()

set(offending "")
foreach(file ${files})
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
  if(shown MATCHES "${skip}")
    continue()
  endif()
  foreach(pattern ${patterns})
    file(STRINGS ${file} lines REGEX "${pattern}")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      list(APPEND offending "${shown}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(offending)
  list(JOIN offending "\n" told)
  message(FATAL_ERROR "${heading}:\n${told}")
endif()
