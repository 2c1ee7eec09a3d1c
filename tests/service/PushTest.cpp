#include "tests/service/PushFixture.h"

#include "service/CloudSettings.h"
#include "service/ModelFiles.h"
#include "support/RecordingTransport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace orvtest;
using orvweb::HttpRequest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

std::string const job = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
std::string const& uploading = uploadingText;
std::string const& uploaded = uploadedText;
std::string const& failed = uploadFailedText;

class Push : public testing::Test, protected PushScene
{
protected:
    RecordingTransport network;
};

TEST_F(Push, IsDirectUnlessSomethingSaysOtherwise)
{
    EXPECT_TRUE(CloudSettings().uploadDirect);
}

TEST_F(Push, DirectConvertsAndSendsTheModel)
{
    network.expect("/api/UploadInput/", job);
    EXPECT_EQ(pushDirect(), orvtext::fromUtf8(job));

    auto const& sent = network.last();
    EXPECT_EQ(sent.request.kind, HttpRequest::Kind::multipart);
    EXPECT_EQ(sent.field("type"), "prc");
    EXPECT_EQ(sent.field("filename"), "gear.box.step") << "the service gets name and extension";
    EXPECT_EQ(sent.field("username"), "ada@example.com");
    EXPECT_EQ(sent.header("Authorization"), "Bearer 0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(sent.fileContent, "PRC");
    EXPECT_THAT(exporter->paths, ElementsAre(temporary("gear.box.prc"))) << "the copy is named without the extension";
    EXPECT_EQ(exporter->lastDocument, scene->document);
    EXPECT_EQ(exporter->lastStatus, application.get());
    ASSERT_TRUE(exporter->lastPreferences);
    EXPECT_EQ(exporter->lastPreferences->entries().size(), 7U);
    EXPECT_FALSE(std::filesystem::exists(temporary("gear.box.prc")));
}

TEST_F(Push, DirectShowsItsCourse)
{
    network.expect("/api/UploadInput/", job);
    pushDirect();
    EXPECT_THAT(application->events,
                ElementsAre("status " + uploading, "progress on", "progress 20", "progress 50", "status " + uploading,
                            "progress 80", "status gear.box.step" + uploaded, "progress 100", "progress off"));
    EXPECT_EQ(orvplatform::waitCursorDepth(), 0);
}

TEST_F(Push, DirectShowsTheBusyCursorWhileItWorks)
{
    network.expectHandled("/api/UploadInput/", [](auto const&) {
        EXPECT_EQ(orvplatform::waitCursorDepth(), 1);
        return orvweb::HttpResponse{orv::ErrorCode::none, 200, job};
    });
    pushDirect();
    EXPECT_EQ(orvplatform::waitCursorDepth(), 0);
}

TEST_F(Push, DirectOfAModelWithoutAFileSaysNothing)
{
    openModel(L"");
    EXPECT_EQ(pushDirect(), L"failed");
    EXPECT_THAT(application->events, IsEmpty());
    EXPECT_THAT(exporter->paths, IsEmpty());
}

TEST_F(Push, DirectOfADocumentWithoutInformationSaysNothing)
{
    scene->document->setSchema(orvsg::SCInfo::key, nullptr);
    EXPECT_EQ(pushDirect(), L"failed");
    EXPECT_EQ(helper.pushDirect(nullptr, user), L"failed");
    EXPECT_THAT(application->events, IsEmpty());
}

TEST_F(Push, DirectThatTheServiceRefusesReportsTheFailureAndCleansUp)
{
    network.expectFailure("/api/UploadInput/", orv::ErrorCode::refused, 413);
    EXPECT_EQ(pushDirect(), L"failed");
    EXPECT_THAT(application->events,
                ElementsAre("status " + uploading, "progress on", "progress 20", "progress 50", "status " + uploading,
                            "progress 80", "status " + failed, "progress 100", "progress off"));
    EXPECT_FALSE(std::filesystem::exists(temporary("gear.box.prc")));
}

TEST_F(Push, DirectGoesOnWhereTheExportFails)
{
    exporter->outcome = orvexp::Status::noLibrary;
    network.expectHandled("/api/UploadInput/", [](SentRequest const& request) {
        EXPECT_FALSE(request.hadFile);
        return orvweb::HttpResponse{orv::ErrorCode::unreadableFile, 0, ""};
    });
    EXPECT_EQ(pushDirect(), L"failed");
    EXPECT_EQ(application->statuses().back(), failed);
}

TEST_F(Push, DirectWorksWithoutAnExporter)
{
    network.expectFailure("/api/UploadInput/", orv::ErrorCode::unreadableFile);
    EXPECT_EQ(CloudHelper(nullptr).pushDirect(scene->document, user), L"failed");
    EXPECT_EQ(application->statuses().back(), failed);
}

TEST_F(Push, DirectTakesAnyAnswerForAJobId)
{
    for (std::string const answer : {"Failed", "failed ", "", "short"}) {
        network.expect("/api/UploadInput/", answer);
        EXPECT_EQ(pushDirect(), orvtext::fromUtf8(answer));
        EXPECT_EQ(application->statuses().back(), "gear.box.step" + uploaded);
    }
}

TEST_F(Push, DirectCantTellTheAnswerFailedFromAFailure)
{
    network.expect("/api/UploadInput/", "failed");
    EXPECT_EQ(pushDirect(), L"failed");
    EXPECT_EQ(application->statuses().back(), failed);
}

TEST_F(Push, DirectSurvivesAnExceptionOfTheUpload)
{
    network.expectHandled("/api/UploadInput/",
                          [](auto const&) -> orvweb::HttpResponse { throw std::runtime_error("the wire broke"); });
    testing::internal::CaptureStdout();
    EXPECT_EQ(pushDirect(), L"failed");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "the wire broke\n");
    EXPECT_THAT(application->events,
                ElementsAre("status " + uploading, "progress on", "progress 20", "progress 50", "status " + uploading,
                            "status " + failed, "status " + failed, "progress 100", "progress off"));
    EXPECT_TRUE(std::filesystem::exists(temporary("gear.box.prc"))) << "the converted file stays";
}

TEST_F(Push, DirectKeepsTheJobIdOfAnUploadThatHadFinished)
{
    network.expect("/api/UploadInput/", job);
    application->onProgress = [](int percent) {
        if (percent == 80) {
            throw std::runtime_error("the bar broke");
        }
    };
    testing::internal::CaptureStdout();
    EXPECT_EQ(pushDirect(), orvtext::fromUtf8(job));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "the bar broke\n");
    EXPECT_THAT(application->statuses(), ElementsAre(uploading, uploading, failed, "gear.box.step" + uploaded));
}

TEST_F(Push, DirectLetsOtherExceptionsThrough)
{
    network.expectHandled("/api/UploadInput/", [](auto const&) -> orvweb::HttpResponse { throw 7; });
    EXPECT_THROW(pushDirect(), int);
    EXPECT_EQ(orvplatform::waitCursorDepth(), 0);

    exporter->throws = true;
    EXPECT_THROW(pushDirect(), std::runtime_error) << "what happens before the upload isn't caught";
}

TEST_F(Push, DirectSharesACopyBetweenModelsOfOneName)
{
    network.expect("/api/UploadInput/", job);
    pushDirect();
    openModel(L"/other/gear.box.iges");
    network.expect("/api/UploadInput/", job);
    pushDirect();
    EXPECT_THAT(exporter->paths, ElementsAre(temporary("gear.box.prc"), temporary("gear.box.prc")));
    EXPECT_EQ(network.last().field("filename"), "gear.box.iges");
}

TEST_F(Push, DirectWorksWithoutAnApplication)
{
    scene->application->application = nullptr;
    network.expect("/api/UploadInput/", job);
    EXPECT_EQ(pushDirect(), orvtext::fromUtf8(job));
    scene->document->setSchema(orv::SCApplication::key, nullptr);
    network.expect("/api/UploadInput/", job);
    EXPECT_EQ(pushDirect(), orvtext::fromUtf8(job));
    EXPECT_EQ(exporter->lastStatus, nullptr);
}

TEST_F(Push, DirectWorksWithoutAProgressBar)
{
    application->hasStatusManager = false;
    network.expect("/api/UploadInput/", job);
    EXPECT_EQ(pushDirect(), orvtext::fromUtf8(job));
    EXPECT_THAT(application->events,
                ElementsAre("status " + uploading, "status " + uploading, "status gear.box.step" + uploaded));
}

TEST_F(Push, SpeaksTheLanguageOfTheRun)
{
    environment.setLanguage(L"de");
    network.expectFailure("/api/UploadInput/");
    pushDirect();
    EXPECT_NE(application->statuses().back(), failed);
    EXPECT_NE(application->statuses().back(), "");
}

TEST_F(Push, WithPreviewSendsTheNativeFileAndThenThePicture)
{
    environment.setLibraries(ORV_TEST_LIBRARIES "/good");
    writeFile(environment.data / "Orvanta/RecentFile/asm_gear.box.bmp", "picture");
    network.expect("/api/Upload/", "native-job");
    network.expect("/api/Upload/", job);
    EXPECT_EQ(pushWithPreview(), orvtext::fromUtf8(job)) << "the answer to the picture stands for the whole";

    auto const& native = network.sent()[0];
    EXPECT_EQ(std::filesystem::path(native.request.file), temporary("orvanta/gear.box.orvanta"));
    EXPECT_EQ(native.field("type"), "orvanta");
    EXPECT_EQ(native.field("filename"), "gear.box.step");
    EXPECT_EQ(native.fileContent, "native with 7 settings of /models/gear.box.step");
    auto const& picture = network.sent()[1];
    EXPECT_EQ(picture.field("type"), "png");
    EXPECT_EQ(picture.field("filename"), "gear.box.step") << "the model's name, not the picture's";
    EXPECT_EQ(picture.fileContent, "picture");
    EXPECT_FALSE(std::filesystem::exists(temporary("orvanta/gear.box.orvanta")));
    EXPECT_TRUE(std::filesystem::is_directory(temporary("orvanta")));
    EXPECT_TRUE(std::filesystem::exists(environment.data / "Orvanta/RecentFile/asm_gear.box.bmp"));
    EXPECT_THAT(exporter->paths, IsEmpty()) << "the deferred exporter has no part in it";
}

TEST_F(Push, WithPreviewShowsItsCourse)
{
    network.expect("/api/Upload/", "native-job");
    network.expect("/api/Upload/", job);
    pushWithPreview();
    EXPECT_THAT(application->events,
                ElementsAre("status " + uploading, "progress on", "progress 20", "progress 50", "progress 80",
                            "progress 100", "status gear.box.step" + uploaded, "progress off"));
    EXPECT_EQ(orvplatform::waitCursorDepth(), 0);
}

TEST_F(Push, WithPreviewSpeaksThroughTheApplicationThatItIsGiven)
{
    auto const documents = std::make_shared<RecordingApplication>();
    scene->application->application = documents;
    network.expect("/api/Upload/", "native-job");
    network.expect("/api/Upload/", job);
    pushWithPreview();
    EXPECT_THAT(documents->events, IsEmpty());
    EXPECT_EQ(application->statuses().back(), "gear.box.step" + uploaded);

    network.expect("/api/Upload/", "native-job");
    network.expect("/api/Upload/", job);
    EXPECT_EQ(helper.pushWithPreview(scene->document, nullptr, user), orvtext::fromUtf8(job));
    EXPECT_THAT(documents->events, IsEmpty());
}

TEST_F(Push, WithPreviewLoadsTheExportersAnew)
{
    auto const push = [this] {
        network.expect("/api/Upload/", "native-job");
        network.expect("/api/Upload/", job);
        pushWithPreview();
        return network.sent().at(network.sent().size() - 2).hadFile;
    };
    EXPECT_FALSE(push());
    environment.setLibraries(ORV_TEST_LIBRARIES "/good"); // installed in the meantime
    EXPECT_TRUE(push());
    environment.setLibraries(ORV_TEST_LIBRARIES "/nothing here");
    EXPECT_FALSE(push());
}

TEST_F(Push, WithPreviewSendsThePictureOfAPart)
{
    scene->info->documentKind = orvsg::SCInfo::part;
    writeFile(environment.data / "Orvanta/RecentFile/part_gear.box.bmp", "part's picture");
    network.expect("/api/Upload/", "native-job");
    network.expect("/api/Upload/", job);
    pushWithPreview();
    EXPECT_EQ(network.last().fileContent, "part's picture");
}

TEST_F(Push, WithPreviewTriesTheUploadWithoutAnExporter)
{
    network.expectHandled("/api/Upload/", [](SentRequest const& request) {
        EXPECT_FALSE(request.hadFile);
        return orvweb::HttpResponse{orv::ErrorCode::unreadableFile, 0, ""};
    });
    network.expect("/api/Upload/", job);
    EXPECT_EQ(pushWithPreview(), orvtext::fromUtf8(job)) << "a picture that went through counts as success";
    EXPECT_EQ(application->statuses().back(), "gear.box.step" + uploaded);
}

TEST_F(Push, WithPreviewFailsWithThePicture)
{
    network.expect("/api/Upload/", "native-job");
    network.expectFailure("/api/Upload/");
    EXPECT_EQ(pushWithPreview(), L"failed");
    EXPECT_EQ(application->statuses().back(), failed);
}

TEST_F(Push, WithPreviewDoesNotTestForAFile)
{
    openModel(L"");
    network.expectFailure("/api/Upload/");
    network.expectFailure("/api/Upload/");
    EXPECT_EQ(pushWithPreview(), L"failed");
    EXPECT_EQ(application->statuses().back(), failed);
}

TEST(ModelFiles, LieWhereTheUploadsLookForThem)
{
    PluginEnvironment const environment;
    std::filesystem::path const temporary = orv::FileUtils::getTempPath();
    EXPECT_EQ(std::filesystem::path(prcFilePath(L"/m/part.step")), temporary / "part.prc");
    EXPECT_EQ(std::filesystem::path(exportFilePath(L"/m/part.step", L"orvanta")), temporary / "orvanta/part.orvanta");
    orvsg::SCInfo info;
    info.setFile(L"/m/part.step");
    info.documentKind = 2;
    EXPECT_EQ(std::filesystem::path(previewFilePath(info)), environment.data / "Orvanta/RecentFile/part_part.bmp");
}

} // namespace
