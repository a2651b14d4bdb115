# SPDX-License-Identifier: GPL-3.0-or-later
# Profile-guided optimisation of g++ Release builds. Before any of this
# build's code is compiled, a build of its own in profile-training/,
# instrumented, runs the training (tools/training: the program on a screen in
# memory, both screens, at scale 1 and 2) and leaves its counts in profile/.
# This build's code is then compiled by them: what the running simulation
# does every 55 ms is laid out together and tuned for, and what it never
# does made small, so that a frame, which finds the caches emptied by 55 ms
# of sleep, fetches less. Code the training never runs (the SDL display) is
# compiled as without a profile.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT TOURBELIN_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    set(profile_by_default ON)
else()
    set(profile_by_default OFF)
endif()
option(TOURBELIN_PROFILE "Compile by the profile of a training run (g++ Release and RelWithDebInfo builds)"
       ${profile_by_default})
# Set by this file for the training build alone: where its counts go.
set(TOURBELIN_PROFILE_COUNTS "" CACHE PATH "Where an instrumented build writes its counts")
mark_as_advanced(TOURBELIN_PROFILE_COUNTS)

# The counts are named by each object's path below its build folder, the
# same in both builds.
if(TOURBELIN_PROFILE_COUNTS)
    add_compile_options(-fprofile-generate=${TOURBELIN_PROFILE_COUNTS} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                        -fprofile-update=prefer-atomic)
    add_link_options(-fprofile-generate)
elseif(TOURBELIN_PROFILE)
    include(ExternalProject)
    set(profile_counts ${CMAKE_BINARY_DIR}/profile)
    set(training ${CMAKE_BINARY_DIR}/profile-training/tools/training/tourbelin_training)
    # The same compiler and flags as here, or the counts would not fit the code.
    ExternalProject_Add(profile_training
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${CMAKE_BINARY_DIR}/profile-training
        CMAKE_GENERATOR ${CMAKE_GENERATOR}
        CMAKE_CACHE_ARGS
            -DCMAKE_BUILD_TYPE:STRING=${CMAKE_BUILD_TYPE}
            -DCMAKE_CXX_COMPILER:FILEPATH=${CMAKE_CXX_COMPILER}
            -DCMAKE_CXX_FLAGS:STRING=${CMAKE_CXX_FLAGS}
            -DCMAKE_EXE_LINKER_FLAGS:STRING=${CMAKE_EXE_LINKER_FLAGS}
            -DTOURBELIN_WERROR:BOOL=${TOURBELIN_WERROR}
            -DTOURBELIN_TESTS:BOOL=OFF
            -DTOURBELIN_BENCH:BOOL=OFF
            -DTOURBELIN_PROFILE:BOOL=OFF
            # Linked plainly: the training only has to run, and its counts then fit
            # this build's objects (a linked-whole training left them a tenth slower).
            -DTOURBELIN_LTO:BOOL=OFF
            -DTOURBELIN_PROFILE_COUNTS:PATH=${profile_counts}
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target tourbelin_training
        # Counts of an earlier run would add to this one's.
        INSTALL_COMMAND ${CMAKE_COMMAND} -E rm -rf ${profile_counts}
        COMMAND ${training} 1
        COMMAND ${training} 2
        BUILD_ALWAYS ON
        USES_TERMINAL_BUILD ON)
    # A function whose code changed since the counts were taken is compiled
    # without them.
    add_compile_options(-fprofile-use=${profile_counts} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                        -fprofile-partial-training -Wno-missing-profile -Wno-error=coverage-mismatch)
endif()

# Every target of this folder and those below waits for the counts.
function(tourbelin_after_training dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            add_dependencies(${target} profile_training)
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        tourbelin_after_training(${subdir})
    endforeach()
endfunction()
