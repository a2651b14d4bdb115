# Run at install time (app/CMakeLists.txt): writes the desktop entry whose
# Exec names the installed program by its full path under the prefix given
# then, which may differ from the configured one (cmake --install --prefix).
# The menu then starts the program even where that bin folder is not on the
# desktop session's PATH, as ~/.local/bin often is not.
# In: DESKTOP_IN, DESKTOP_OUT, BINDIR (relative to the prefix, or absolute).
cmake_path(ABSOLUTE_PATH BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE OUTPUT_VARIABLE bindir)
set(exec "${bindir}/tourbelin")
# A path with a space or another reserved character is quoted, and inside
# the quotes " ` $ and \ take a backslash.
if(exec MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
# Then the value's own escapes: a backslash is written twice, and so is %,
# which would otherwise open a field code.
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(TOURBELIN_EXEC "${exec}")
configure_file("${DESKTOP_IN}" "${DESKTOP_OUT}" @ONLY)
