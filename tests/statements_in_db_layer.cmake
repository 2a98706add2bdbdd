# Every statement of the program outside the database layer is made and run
# as a sql::Query (src/db/query.h), or by a grid's model over
# SteppedTableModel (src/db/table_model.h): there a lost server connection is
# opened again and a failure told in the program's words, on every path.
# Reading a row of a query (const QSqlQuery &) is allowed. Run by ctest with
# -DSOURCE_DIR=<src>.
set(patterns
  "QSqlQuery[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({;=]"   # a query made
  "QSqlQuery[ \t]*\\("                                  # a query made in place
  "(new|public)[ \t]+QSql[A-Za-z]*Model"                # a model that runs its own statements
  "\\.exec\\([ \t]*(\"|QString|QStringLiteral|QLatin1String)"  # text run on a connection
  "\\.(transaction|rollback)\\(\\)"                     # a transaction besides db/transaction.h
)
file(GLOB_RECURSE files ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(offending "")
foreach(file ${files})
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
  if(shown MATCHES "^db/")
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
  message(FATAL_ERROR "A statement made or run outside the database layer:\n${told}")
endif()
