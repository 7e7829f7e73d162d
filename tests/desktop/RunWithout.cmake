# Runs the game where it cannot start and checks that it says why in one sentence and exits
# with a failure. -DPROGRAM=... -DARGS=... -DEXPECT=<part of the sentence> -DONCE=ON: it is
# printed once, on standard output and error together.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY SDL_VIDEODRIVER=x11 ${PROGRAM} ${ARGS}
                RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE printed)
if(status EQUAL 0)
  message(FATAL_ERROR "the game started where it cannot: ${said}")
endif()
string(FIND "${said}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "expected a sentence with '${EXPECT}', got: ${said}")
endif()
if(ONCE)
  string(REGEX MATCHALL "${EXPECT}" seen "${said}${printed}")
  list(LENGTH seen times)
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "'${EXPECT}' printed ${times} times: ${printed}${said}")
  endif()
endif()
