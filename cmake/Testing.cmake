# Unit tests: one GoogleTest executable per call, discovered by CTest.
#   rn_add_unit_test(<name> SOURCES <files...> LIBS <libs...>)
function(rn_add_unit_test name)
  if(NOT GTest_FOUND)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RN_TEST_BIN_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
endfunction()

# End-to-end cases: every folder under <cases_dir> is one run of <program>.
# Its files (but expected/) are copied into a fresh work folder, the program
# runs there with the case's "stdin" file (or nothing) on standard input, and
# every file in expected/ must match byte for byte: "stdout" against the
# program's standard output, "ABSENT" lists files that must not exist, any
# other name against the file the run left in the work folder.
#   rn_add_listing_cases(<program> <cases_dir>)
function(rn_add_listing_cases program cases_dir)
  file(GLOB cases LIST_DIRECTORIES true RELATIVE ${cases_dir} ${cases_dir}/*)
  list(SORT cases)
  foreach(case IN LISTS cases)
    if(IS_DIRECTORY ${cases_dir}/${case})
      add_test(NAME ${program}.case.${case}
        COMMAND ${CMAKE_COMMAND}
          -DPROGRAM=$<TARGET_FILE:${program}>
          -DCASE=${cases_dir}/${case}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/cases/${case}
          -P ${PROJECT_SOURCE_DIR}/cmake/RunCase.cmake)
      set_tests_properties(${program}.case.${case} PROPERTIES LABELS e2e TIMEOUT 120)
    endif()
  endforeach()
endfunction()
