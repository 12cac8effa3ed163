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
# A line "# digest: HEX" checks the saved state after every run: each run's
# files (*.dat, by name) are printed with --dump-save and hashed, and the
# hashes of all runs chained; the last must be HEX. A mismatch prints the
# digest found, so a change of behaviour shows as a new digest to look into.
file(STRINGS ${SCRIPT} digest_line REGEX "^# digest: ")
set(chain "")
macro(add_run_digest)
  if(digest_line)
    file(GLOB saved RELATIVE ${WORK} ${WORK}/*.dat)
    list(SORT saved)
    set(dump "")
    foreach(f ${saved})
      execute_process(COMMAND ${BIN} --headless --data-dir ${WORK} --dump-save ${f}
        WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out RESULT_VARIABLE drc)
      string(APPEND dump "${f} ${drc}\n${out}\n")
    endforeach()
    string(SHA256 run_hash "${dump}")
    string(SHA256 chain "${chain}${run_hash}")
  endif()
endmacro()
add_run_digest()
# A line "# restart: FILE" plays FILE (beside the scenario) next, as a new
# start of the game on the same save area; "# restart: FILE at YYYY-MM-DD HH:MM"
# starts it at that time (else 2026-06-01 12:10).
file(STRINGS ${SCRIPT} restarts REGEX "^# restart: ")
foreach(line ${restarts})
  set(at "2026-06-01 12:10")
  if(line MATCHES "^# restart: (.*) at ([0-9-]+ [0-9:]+)$")
    set(next "${CMAKE_MATCH_1}")
    set(at "${CMAKE_MATCH_2}")
  else()
    string(REGEX REPLACE "^# restart: (.*)$" "\\1" next "${line}")
  endif()
  get_filename_component(dir ${SCRIPT} DIRECTORY)
  execute_process(
    COMMAND ${BIN} --headless --data-dir ${WORK} --seed 1 --clock "${at}" ${extra} --script ${dir}/${next}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scenario ${dir}/${next} (after ${SCRIPT}) ended with status ${rc}")
  endif()
  add_run_digest()
endforeach()
if(digest_line)
  string(REGEX REPLACE "^# digest: *([0-9a-f]*).*$" "\\1" want "${digest_line}")
  if(NOT chain STREQUAL want)
    message(FATAL_ERROR "scenario ${SCRIPT}: the saved state's digest is ${chain}, not ${want}")
  endif()
endif()
