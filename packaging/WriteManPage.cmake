# Writes the manual page of lumikat-cli in one language, compressed as Debian keeps manual pages:
#   cmake -DCLI=lumikat-cli -DLANGUAGE=de -DOUT=lumikat-cli.1.gz -P WriteManPage.cmake
execute_process(COMMAND "${CLI}" --man "${LANGUAGE}"
  OUTPUT_FILE "${OUT}.tmp" RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}.tmp")
  message(FATAL_ERROR "lumikat-cli --man ${LANGUAGE}: ${error}")
endif()
# -n leaves out the name and time, so the same page gives the same file.
execute_process(COMMAND gzip -9nc "${OUT}.tmp" OUTPUT_FILE "${OUT}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE "${OUT}.tmp")
