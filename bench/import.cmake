# The drive import of 300 generated MP3 files with covers, and the longest wait of the event
# loop while the import's copy (and, beside it, the plain file copy) takes a 200 MB file.
if(TARGET test_support AND TARGET jukebox)
  zelvora_bench(bench_import SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_import.cpp
                LINKS jukebox test_support)
endif()
