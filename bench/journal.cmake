# The import journal's recovery at start: names reached from their root one folder at a time.
if(TARGET jukebox)
  zelvora_bench(bench_journal SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_journal.cpp LINKS jukebox)
endif()
