# Build-time helper: copies one launcher beside the built program and makes it executable.
# Usage: cmake -DSOURCE=<file> -DDESTINATION=<file> -P CopyExecutable.cmake
file(COPY_FILE "${SOURCE}" "${DESTINATION}")
file(CHMOD "${DESTINATION}" PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
