package ovex.docfilter;

import java.io.IOException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;

/** Stands in for the outside converter: a file's text is its content, unless that is a command. */
public final class MultiFormatFileConverter {
    private static String folder;
    private static String lastError;

    public static void init(String jarFolder) {
        folder = jarFolder;
    }

    public static String convertMultiFormatFile(String path, int limit) throws IOException {
        lastError = null;
        String content = new String(Files.readAllBytes(Paths.get(path)), StandardCharsets.UTF_8);
        switch (content) {
            case "fail":
                lastError = "damaged \u00e9";
                return null;
            case "empty":
                return "";
            case "throw":
                throw new IllegalStateException();
            case "arguments":
                return folder + " " + limit;
            case "classpath":
                return classPath();
            default:
                return content;
        }
    }

    public static String getLastError() {
        return lastError;
    }

    private static String classPath() {
        StringBuilder text = new StringBuilder();
        for (URL url : ((URLClassLoader) MultiFormatFileConverter.class.getClassLoader()).getURLs()) {
            text.append(url.getPath()).append(';');
        }
        return text.toString();
    }
}
