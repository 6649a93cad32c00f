# Draws all the art twice into two fresh folders and fails unless both hold the same files with
# the same bytes: no clock, locale or unseeded randomness may reach a picture.
# Called with MAKE_ART, GOTHIC, MINCHO and WORK_DIR defined.
file(REMOVE_RECURSE "${WORK_DIR}")
foreach(run a b)
    set(out "${WORK_DIR}/${run}")
    file(MAKE_DIRECTORY "${out}/cg" "${out}/resources/sheets" "${out}/resources/pictures" "${out}/icons")
    execute_process(
        COMMAND "${MAKE_ART}" --gothic "${GOTHIC}" --mincho "${MINCHO}" --cg "${out}/cg"
                --resources "${out}/resources" --icons "${out}/icons"
                --contact-sheet "${out}/contact_sheet.png"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "make_art failed in run ${run}: ${result}")
    endif()
    file(GLOB_RECURSE files_${run} RELATIVE "${out}" "${out}/*")
    list(SORT files_${run})
endforeach()

list(LENGTH files_a count)
if(count LESS 15)
    message(FATAL_ERROR "only ${count} files were drawn: ${files_a}")
endif()
if(NOT files_a STREQUAL files_b)
    message(FATAL_ERROR "the two runs drew different files:\n${files_a}\n${files_b}")
endif()
foreach(file IN LISTS files_a)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/a/${file}" "${WORK_DIR}/b/${file}"
                    RESULT_VARIABLE differ)
    if(differ)
        message(FATAL_ERROR "${file} differs between two runs")
    endif()
endforeach()
message(STATUS "${count} files, the same bytes in both runs")
