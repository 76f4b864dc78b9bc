import java.io.ByteArrayInputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Element;
import org.w3c.dom.NodeList;

/**
 * Stands in for the feed service. It answers with one entry for each URL of the request, and leaves its
 * process id and the request in its root folder. Files there steer it: "result" replaces the answer, and
 * "chatter", "die" and "hang" make it misbehave.
 */
public final class FeedService {
    public static void main(String[] arguments) throws Exception {
        if (arguments.length != 2 || !arguments[0].equals("-rootDir")) System.exit(2);
        Path root = Path.of(arguments[1]);
        if (!System.getProperty("java.library.path").equals(arguments[1] + "/bin")) System.exit(2);
        Files.writeString(root.resolve("pid"), Long.toString(ProcessHandle.current().pid()));

        if (Files.exists(root.resolve("die"))) System.exit(1);
        if (Files.exists(root.resolve("chatter"))) System.out.print("Begin\0End ".repeat(100_000));

        byte[] request = System.in.readAllBytes();
        Files.write(root.resolve("request.xml"), request);
        send("Status", "Fetching");
        if (Files.exists(root.resolve("hang"))) Thread.sleep(Long.MAX_VALUE);

        Path result = root.resolve("result");
        send("Result", Files.exists(result) ? Files.readString(result) : feedFor(request));
    }

    private static String feedFor(byte[] request) throws Exception {
        NodeList elements = DocumentBuilderFactory.newInstance().newDocumentBuilder()
                .parse(new ByteArrayInputStream(request)).getElementsByTagName("*");
        StringBuilder feed = new StringBuilder("<feed>");
        for (int i = 0; i < elements.getLength(); i++) {
            Element element = (Element) elements.item(i);
            if (!element.getAttribute("name").equals("Url")) continue;
            String url = ((Element) element.getElementsByTagName("val").item(0)).getAttribute("v");
            feed.append("<entry><title><![CDATA[").append(url).append("]]></title></entry>");
        }
        return feed.append("</feed>").toString();
    }

    private static void send(String kind, String text) throws Exception {
        System.out.write(("Begin" + kind + "Message" + text + "End" + kind + "Message").getBytes(StandardCharsets.UTF_8));
        System.out.flush();
    }
}
