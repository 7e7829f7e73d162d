# Runs the bridge test in java -Xcheck:jni. Fails on the test's own failures, on any
# warning the JVM's JNI checks print, if the native entry did not run exactly once, and if
# the analytics tracking id shows anywhere in the output.
file(READ ${TRACKING_ID_FILE} tracking_id)
string(STRIP "${tracking_id}" tracking_id)

# Each run starts with no saved settings.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/writable)

set(environment "")
if(PRELOAD)
  # The JVM handles its own faults by signal and keeps its memory to the end.
  set(signals handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:allow_user_segv_handler=1)
  set(environment ${CMAKE_COMMAND} -E env LD_PRELOAD=${PRELOAD} ASAN_OPTIONS=${signals}:detect_leaks=0)
endif()

execute_process(
  COMMAND ${environment} ${JAVA} -Xcheck:jni -cp ${LAUNCHER} plumlauncher.Launcher ${FOLDERS} plumtest.BridgeTest
          ${BRIDGE} ${HARNESS} ${MODE} ${ASSETS} ${WORK}/writable/ ${TRACKING_ID_FILE}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)

set(problems "")
string(FIND "${output}" "${tracking_id}" id_at)
if(NOT id_at EQUAL -1)
  list(APPEND problems "the tracking id appears in the output")
  string(REPLACE "${tracking_id}" "(tracking id)" output "${output}")
endif()
message("${output}")

if(NOT result EQUAL 0)
  list(APPEND problems "java ended with ${result}")
endif()
# Line by line from a file: a regular expression over the whole output is slow on long lines.
file(WRITE ${WORK}/output.txt "${output}")
file(STRINGS ${WORK}/output.txt warnings REGEX "[Ww][Aa][Rr][Nn][Ii][Nn][Gg]|FATAL ERROR")
if(warnings)
  list(APPEND problems "the JVM warned: ${warnings}")
endif()
file(STRINGS ${WORK}/output.txt entries REGEX "^main: brivo_android_app_init$")
list(LENGTH entries entry_count)
if(NOT entry_count EQUAL 1)
  list(APPEND problems "the native entry ran ${entry_count} times, not once")
endif()
if(problems)
  list(JOIN problems "\n" problems)
  message(FATAL_ERROR "${problems}")
endif()
