# The game starts through a save area that holds a pipe and a 3 GiB file under
# save names: both are refused unread and kept aside, and the start goes on.
# The test's TIMEOUT (CMakeLists.txt) fails it if either holds the start up.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND mkfifo ${WORK}/feathers.dat RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
execute_process(COMMAND truncate -s 3G ${WORK}/bird.dat RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "truncate failed")
endif()
execute_process(
  COMMAND ${BIN} --headless --data-dir ${WORK} --seed 1 --clock "2026-06-01 12:00" --frames 200
  RESULT_VARIABLE rc ERROR_VARIABLE log TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game ended with status ${rc}:\n${log}")
endif()
foreach(name feathers.dat bird.dat)
  if(NOT EXISTS ${WORK}/${name}.damaged)
    message(FATAL_ERROR "${name} was not kept aside:\n${log}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
