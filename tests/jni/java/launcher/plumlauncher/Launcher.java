package plumlauncher;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * Runs a main class from folders that the system class loader cannot see, as an
 * application's classes are on a device: a thread started by native code finds them only
 * through the application's class loader. Arguments: the folders, joined by the path
 * separator, the main class, and its own arguments.
 */
public final class Launcher {
    public static void main(String[] args) throws Exception {
        String[] folders = args[0].split(File.pathSeparator);
        URL[] urls = new URL[folders.length];
        for (int i = 0; i < folders.length; ++i)
            urls[i] = new File(folders[i]).toURI().toURL();
        ClassLoader loader = new URLClassLoader(urls, ClassLoader.getPlatformClassLoader());
        String[] rest = java.util.Arrays.copyOfRange(args, 2, args.length);
        loader.loadClass(args[1]).getMethod("main", String[].class).invoke(null, (Object) rest);
    }
}
