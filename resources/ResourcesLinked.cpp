// The resources themselves are compiled into every program that links resources_rc; this library
// only carries them.
namespace TarnbeckResources {
int Version()
{
    return 1;
}
} // namespace TarnbeckResources
