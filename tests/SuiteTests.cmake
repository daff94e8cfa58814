# Run after a test program is linked: lists its tests and writes one ctest
# entry per test suite (`<folder>.<Suite>`), so ctest runs the suites of one
# program side by side. Every entry keeps the folder's environment and limit.
#   cmake -D PROGRAM=... -D FOLDER=... -D OUT=... -D TIMEOUT=... -D ENVIRONMENT=... -P SuiteTests.cmake
# ENVIRONMENT is a list whose items are separated by "|".

execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${errors}")
endif()

string(REPLACE "|" ";" environment "${ENVIRONMENT}")
set(script "# Written by SuiteTests.cmake from ${PROGRAM} --gtest_list_tests.\n")
set(count 0)
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite line stands at the start and ends with "."; its tests are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${FOLDER}.${suite}")
    string(APPEND script
      "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TIMEOUT}"
      " ENVIRONMENT [==[${environment}]==])\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no test suite")
endif()

# Written whole and then moved, so ctest never reads half a file.
file(WRITE "${OUT}.new" "${script}")
file(RENAME "${OUT}.new" "${OUT}")
