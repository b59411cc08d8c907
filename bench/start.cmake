# The start of the program to its first painted frame against a bare GTK window of the same
# size, for bench/start_vs_gtk.sh: the probe preloaded into both, and the bare window.
add_library(first_frame_probe MODULE ${CMAKE_CURRENT_LIST_DIR}/first_frame_probe.cpp)
target_link_libraries(first_frame_probe PRIVATE PkgConfig::GTK3 ${CMAKE_DL_LIBS})
set_target_properties(first_frame_probe PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(bare_window PRIVATE PkgConfig::GTK3)
set_target_properties(bare_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
if(TARGET jukebox)
  zelvora_bench(write_catalog SOURCES ${CMAKE_CURRENT_LIST_DIR}/write_catalog.cpp LINKS jukebox)
endif()
