# Runs one scenario script through the game binary in a fresh save area.
# Scenario files may name extra arguments on a first line "# args: ...".
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(extra "")
if(first MATCHES "^# args: (.*)$")
  separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
# Lines "# env: NAME=VALUE" set the environment of the run (stand-ins of platform services).
file(STRINGS ${SCRIPT} envs REGEX "^# env: ")
set(env_prefix "")
foreach(line ${envs})
  string(REGEX REPLACE "^# env: (.*)$" "\\1" pair "${line}")
  list(APPEND env_prefix "${pair}")
endforeach()
if(env_prefix)
  set(env_prefix ${CMAKE_COMMAND} -E env ${env_prefix})
endif()
execute_process(
  COMMAND ${env_prefix} ${BIN} --headless --data-dir ${WORK} --seed 1 --clock "2026-06-01 12:00" ${extra} --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} ended with status ${rc}")
endif()
# A line "# restart: FILE" plays FILE (beside the scenario) next, as a new
# start of the game on the same save area.
file(STRINGS ${SCRIPT} restarts REGEX "^# restart: ")
foreach(line ${restarts})
  string(REGEX REPLACE "^# restart: (.*)$" "\\1" next "${line}")
  get_filename_component(dir ${SCRIPT} DIRECTORY)
  execute_process(
    COMMAND ${BIN} --headless --data-dir ${WORK} --seed 1 --clock "2026-06-01 12:10" ${extra} --script ${dir}/${next}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scenario ${dir}/${next} (after ${SCRIPT}) ended with status ${rc}")
  endif()
endforeach()
