# Builds one probe target afresh (its object removed first, so the compiler runs every time).
# With MISSING: the build must fail because that header is not found; without: it must succeed.
file(REMOVE ${OBJECTS})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(MISSING)
  string(REPLACE "." "\\." missing "${MISSING}")
  if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} compiled, but its include of ${MISSING} is against the layering:\n${output}")
  endif()
  if(NOT output MATCHES "${missing}[^\n]*(No such file|not found)")
    message(FATAL_ERROR "${TARGET} failed, but not for want of ${MISSING}:\n${output}")
  endif()
elseif(NOT result EQUAL 0)
  message(FATAL_ERROR "${TARGET} did not compile:\n${output}")
endif()
