// The game's components register themselves by name from their own files; this file keeps the
// game library non-empty before any of them exist.
namespace spruce {
void gameRegistryAnchor() {}
}  // namespace spruce
