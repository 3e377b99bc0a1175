# Building the program builds both C libraries into the program's own folder: the README's build command names
# only the program, and libimgtune, which the program neither links nor loads, is delivered beside libfrmconv.
# Asks the build tool for every file that building the program makes or uses.
#   cmake -DNINJA=<ninja> -DBUILD_DIR=<build folder> -DPROGRAM=<program file> -DFRMCONV=<library file>
#         -DIMGTUNE=<library file> -P BuiltWithProgram.cmake
cmake_minimum_required(VERSION 3.21)
file(RELATIVE_PATH sProgram "${BUILD_DIR}" "${PROGRAM}")
execute_process(COMMAND "${NINJA}" -C "${BUILD_DIR}" -t inputs "${sProgram}"
                OUTPUT_VARIABLE sInputs ERROR_VARIABLE sError RESULT_VARIABLE nResult)
if(NOT nResult EQUAL 0)
    message(FATAL_ERROR "the build tool could not list what the program is built from: ${sError}")
endif()
string(REPLACE "\n" ";" listInputs "${sInputs}")
get_filename_component(sProgramFolder "${PROGRAM}" DIRECTORY)
foreach(sLibrary "${FRMCONV}" "${IMGTUNE}")
    get_filename_component(sFolder "${sLibrary}" DIRECTORY)
    if(NOT sFolder STREQUAL sProgramFolder)
        message(FATAL_ERROR "${sLibrary} is not made beside the program in ${sProgramFolder}")
    endif()
    file(RELATIVE_PATH sRelative "${BUILD_DIR}" "${sLibrary}")
    if(NOT sRelative IN_LIST listInputs)
        message(FATAL_ERROR "building the program does not build ${sRelative}")
    endif()
endforeach()
