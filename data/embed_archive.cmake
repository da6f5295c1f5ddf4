# zx_embed_resource(<target> <type> <id> <file>): links <file> as it is into the OBJECT library <target>,
# registered before main as resource <type> <id>.
function(zx_embed_resource target type id file)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/resources)
  set(ZX_RESOURCE_TYPE ${type})
  set(ZX_RESOURCE_ID ${id})
  set(ZX_RESOURCE_FILE ${file})
  set(ZX_RESOURCE_SYMBOL zx_resource_${type}_${id})
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resource.S.in ${dir}/${type}_${id}.S @ONLY)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resource_registration.cpp.in
                 ${dir}/${type}_${id}_registration.cpp @ONLY)
  # The assembler's dependency list does not name .incbin files.
  set_source_files_properties(${dir}/${type}_${id}.S PROPERTIES OBJECT_DEPENDS ${file})
  target_sources(${target} PRIVATE ${dir}/${type}_${id}.S ${dir}/${type}_${id}_registration.cpp)
  target_link_libraries(${target} PUBLIC platform_win32)
endfunction()

# zx_embed_archive(<target> <id> <manifest>): packs the files <manifest> lists, in its order, with zx_pack,
# and embeds the archive as resource "BIN" <id>.
# Listed paths are looked up in the build tree first (generated files), then in the source tree.
function(zx_embed_archive target id manifest)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/archives)
  set(archive ${dir}/${id}.bin)
  # The depfile lists every packed file, so a changed picture or text packs the archive again.
  add_custom_command(
    OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND zx_pack ${manifest} ${archive} ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} --depfile ${archive}.d
    DEPENDS zx_pack ${manifest}
    DEPFILE ${archive}.d
    COMMENT "Packing resource archive ${id}"
    VERBATIM)
  zx_embed_resource(${target} BIN ${id} ${archive})
endfunction()
