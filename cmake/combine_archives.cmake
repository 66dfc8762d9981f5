# Writes the static library OUTPUT with every member of the static libraries LIBRARIES
# (separated by |), using the archiver AR's script mode. Run with cmake -P.
string(REPLACE "|" ";" LIBRARIES "${LIBRARIES}")
set(script "create ${OUTPUT}\n")
foreach(library ${LIBRARIES})
  string(APPEND script "addlib ${library}\n")
endforeach()
string(APPEND script "save\nend\n")
file(WRITE ${OUTPUT}.mri "${script}")
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${AR} -M INPUT_FILE ${OUTPUT}.mri RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${AR} could not combine ${LIBRARIES} into ${OUTPUT}")
endif()
